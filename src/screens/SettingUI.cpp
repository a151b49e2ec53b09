/*
 * Draws four switches from the stored settings and changes those settings on a press. Each switch
 * handler saves first and redraws afterwards, because the redraw reads the value back from the
 * settings manager; the two sound switches then notify the sound service as well. The screen keeps
 * no on/off value of its own, only the name of each pressed picture.
 */
#include "screens/SettingUI.h"

#include "outreach/AppLinks.h"
#include "outreach/NotificationManager.h"
#include "platform/GameObject.h"
#include "platform/OpenLink.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/GameSettingManager.h"
#include "services/Sounds.h"

SettingUI::~SettingUI() = default;

// The pictures lie in pairs, normal then pressed: on uses indices 0 and 1, off uses 2 and 3. The
// state is written even when the button is null, so it follows the setting regardless of the scene
// object.
void SettingUI::ShowSwitch(engine::GameObject* button, const SwitchPictures& pictures, bool on,
                           std::string& state) {
  const size_t first = on ? 0 : 2;
  state = pictures[first + 1];
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->sprite = pictures[first];
  if (auto* control = button->GetComponent<engine::Button>()) control->pressedSprite = state;
}

// Wire must have run before this, since reading the settings through an empty m_Links throws
// bad_optional_access.
void SettingUI::Init() {
  PushImageChange();
  SfxImageChange();
  BgmImageChange();
  VibImageChange();
}

void SettingUI::PushImageChange() { ShowSwitch(pushBtn, pushImg, Settings().push, pushState); }
void SettingUI::SfxImageChange() { ShowSwitch(sfxBtn, sfxImg, Settings().sfx, sfxState); }
void SettingUI::BgmImageChange() { ShowSwitch(bgmBtn, bgmImg, Settings().bgm, bgmState); }
void SettingUI::VibImageChange() { ShowSwitch(vibBtn, vibImg, Settings().vib, vibState); }

// The notification manager is optional: it is looked up with Find and skipped when the scene has
// none, while the setting is saved either way.
void SettingUI::Push() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Settings().SavePush();
  PushImageChange();
  // Either way the scheduled notices go; switching on schedules nothing here.
  if (NotificationManager* notifications = scene().Find<NotificationManager>()) notifications->CancelNotification();
}

void SettingUI::Sfx() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Settings().SaveSfx();
  SfxImageChange();
  // Called after the save because it takes no argument: the new value has to be in the settings by
  // then.
  scene().Get<Sounds>().SfxOnOff();
}

void SettingUI::Bgm() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Settings().SaveBgm();
  BgmImageChange();
  scene().Get<Sounds>().BgmOnOff();
}

void SettingUI::Vib() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Settings().SaveVib();
  VibImageChange();
}

void SettingUI::Privacy() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  engine::OpenLink::Open(AppLinks::PrivacyLink());
}

void SettingUI::Eula() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  engine::OpenLink::Open(AppLinks::TermsLink());
}

void SettingUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  m_Links.value().ui.Open(ScreenId::Title);
  scene().Get<TitleUI>().Init();
}
