#include <string>

#include "app/screens/Builders.h"
#include "app/screens/MenuBackground.h"
#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/SettingUI.h"
#include "screens/UIManager.h"

namespace app {

using namespace kit;
namespace sp = engine::sprites;
using colors::kMenuInk;

namespace {
constexpr float kPanelY = -73;
}  // namespace

GameObject* BuildSettingUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = ScreenObject(scene, parent, UIManager::kSettingUI);
  auto* setting = screen->AddComponent<SettingUI>();
  AddMenuBackground(screen);
  // The upper part, right under the ribbon, is the native-ad place's: 520 x 340 at
  // TitleUI::kSettingNativeAdPosition of the screen, so the panel sits low enough for its ribbon
  // to lie just above that place.
  GameObject* panel = MenuPopup(screen, {600, 930}, "settings", "SettingUI.Exit", On(*setting, &SettingUI::Exit));
  panel->transform().SetAnchoredPosition({0, kPanelY});
  const struct {
    const char* name;
    const char* key;
    const char* icon;
    const char* handler;
    Action press;
    GameObject* SettingUI::*button;
    SettingUI::SwitchPictures SettingUI::*pictures;
  } rows[] = {
      {"Push", "pushNotice", "bell", "SettingUI.Push", On(*setting, &SettingUI::Push), &SettingUI::pushBtn,
       &SettingUI::pushImg},
      {"Sfx", "sound", "sound", "SettingUI.Sfx", On(*setting, &SettingUI::Sfx), &SettingUI::sfxBtn,
       &SettingUI::sfxImg},
      {"Bgm", "music", "music", "SettingUI.Bgm", On(*setting, &SettingUI::Bgm), &SettingUI::bgmBtn,
       &SettingUI::bgmImg},
      {"Vib", "vibration", "vibrate", "SettingUI.Vib", On(*setting, &SettingUI::Vib), &SettingUI::vibBtn,
       &SettingUI::vibImg},
  };
  float y = -14;
  for (const auto& row : rows) {
    PictureNode(panel, std::string(row.name) + "Icon", sp::Icon(row.icon), {-220, y}, {70, 70});
    Caption(panel, std::string(row.name) + "Caption", row.key, {-40, y}, {260, 60}, 34, kMenuInk)->alignment =
        engine::TextAlign::Left;
    setting->*row.button =
        ButtonNode(panel, std::string(row.name) + "Btn", sp::Icon("switch_on"), {180, y}, {150, 76}, row.handler,
                   row.press)
            ->gameObject();
    // A switch with its knob right and green when on, left and grey when off; it sinks while held.
    setting->*row.pictures = {sp::Icon("switch_on"), sp::Icon("switch_on"), sp::Icon("switch_off"),
                              sp::Icon("switch_off")};
    y -= 95;
  }
  const struct {
    const char* name;
    float x;
    const char* key;
    const char* handler;
    Action press;
  } pages[] = {
      {"PrivacyBtn", -141, "privacy", "SettingUI.Privacy", On(*setting, &SettingUI::Privacy)},
      {"EulaBtn", 141, "terms", "SettingUI.Eula", On(*setting, &SettingUI::Eula)},
  };
  for (const auto& page : pages) {
    engine::Button* b = ButtonNode(panel, page.name, "button/blue", {page.x, -389}, {270, 80}, page.handler, page.press);
    // One size for both, the one the longer caption fits at in either language.
    Caption(b->gameObject(), "Caption", page.key, {}, {254, 56}, 24, Color::White(), 2);
  }
  return screen;
}

}  // namespace app
