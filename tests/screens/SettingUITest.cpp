// The settings screen: each switch stores its setting and shows it; the two pages open.
#include <gtest/gtest.h>

#include <functional>

#include "outreach/AppLinks.h"
#include "platform/OpenLink.h"
#include "screens/MenuFixture.h"

using menu_test::Names;

namespace {

// Starts each test on the settings screen, opened from the title as a player would do it, with the
// calls, sounds and links of that opening wiped so that just the test's own presses are counted.
// The switches are followed from the press through the manager's flag and the stored value to the
// button's two pictures. Stored values reach the screen in two steps, a load by the manager and
// then Init.
struct Settings : menu_test::MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    UIExtension::DeactivateUI(ui->introUI);
    title->Setting();
    calls.clear();
    sounds.clear();
    engine::OpenLink::Clear();
  }
};

TEST_F(Settings, EachSwitchFlipsStoresAndShowsItsSetting) {
  const struct {
    // Pointers to members let one loop body drive all four switches; each row names the handler,
    // the button and the flag that belong together.
    void (SettingUI::*press)();
    engine::GameObject* SettingUI::*button;
    bool GameSettingManager::*value;
    const char* key;
    const char* picture;
    // What switching off sets in motion. The calls of switching on again are cleared without a
    // check.
    Names calls;
  } cases[] = {
      {&SettingUI::Push, &SettingUI::pushBtn, &GameSettingManager::push, "push", "push",
       {"notifications: cancel scheduled"}},
      {&SettingUI::Sfx, &SettingUI::sfxBtn, &GameSettingManager::sfx, "sfx", "sfx", {"SoundManager.SfxOnOff"}},
      {&SettingUI::Bgm, &SettingUI::bgmBtn, &GameSettingManager::bgm, "bgm", "bgm", {"SoundManager.BgmOnOff"}},
      {&SettingUI::Vib, &SettingUI::vibBtn, &GameSettingManager::vib, "vib", "vib", {}},
  };
  // Called through std::invoke: g++ 12 with -fsanitize=vptr loses `this` after `(member->*pmf)()`
  // in a member function, and the next use of the fixture crashes.
  for (const auto& c : cases) {
    auto* image = (setting->*c.button)->GetComponent<engine::Image>();
    auto* button = (setting->*c.button)->GetComponent<engine::Button>();
    const std::string name = c.picture;
    EXPECT_EQ(image->sprite, name + "/on") << c.key;  // refreshed by Init when the screen opened

    std::invoke(c.press, setting);
    EXPECT_FALSE(settings->*c.value) << c.key;
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(prefs.GetInt(c.key, -1), 0) << c.key;
    EXPECT_EQ(image->sprite, name + "/off");
    EXPECT_EQ(button->pressedSprite, name + "/off-down");
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(sounds, (Names{"Button Click"}));

    std::invoke(c.press, setting);
    EXPECT_TRUE(settings->*c.value);
    EXPECT_EQ(prefs.GetInt(c.key, -1), 1);
    EXPECT_EQ(image->sprite, name + "/on");
    EXPECT_EQ(button->pressedSprite, name + "/on-down");
    calls.clear();
    sounds.clear();
  }
}

TEST_F(Settings, InitShowsStoredSettings) {
  // Written past the manager, whose flag changes with LoadBgm; Init then draws from that flag, so
  // the order of these three steps matters.
  prefs.SetInt("bgm", 0);
  settings->LoadBgm();
  setting->Init();
  EXPECT_EQ(setting->bgmBtn->GetComponent<engine::Image>()->sprite, "bgm/off");
  EXPECT_EQ(setting->bgmState, "bgm/off-down");
  EXPECT_EQ(setting->sfxBtn->GetComponent<engine::Image>()->sprite, "sfx/on");
}

TEST_F(Settings, PrivacyAndTermsOpenTheirPages) {
  setting->Privacy();
  setting->Eula();
  EXPECT_EQ(engine::OpenLink::Opened(), (Names{AppLinks::PrivacyLink(), AppLinks::TermsLink()}));
  EXPECT_EQ(sounds, (Names{"Button Click", "Button Click"}));
}

}  // namespace
