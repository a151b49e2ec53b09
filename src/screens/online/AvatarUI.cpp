/*
 * Shows the profile's avatar and nickname for editing and writes the choice back on ClickChange. A
 * toggle's position in the list is the avatar number, both when Init selects one and when
 * ClickChange stores it. Each accepted change goes to the profile, then to disk, then to the
 * backend.
 */
#include "screens/online/AvatarUI.h"

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "screens/online/TournamentUI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/UIExtension.h"
#include "services/Sounds.h"

AvatarUI::~AvatarUI() = default;

void AvatarUI::Start() { Init(); }

void AvatarUI::Init() {
  const PfData& profile = m_Links.value().data.pfData;
  SelectToggle(profile.avatar);
  if (nicknameIntput) nicknameIntput->SetText(profile.name);
}

void AvatarUI::SelectToggle(int id) {
  // An avatar number with no toggle leaves the current selection as it is.
  if (id < 0 || id >= static_cast<int>(toggles.size())) return;
  if (engine::Toggle* t = toggles[static_cast<size_t>(id)]) t->SetIsOn(true);
}

engine::Toggle* AvatarUI::currentSelection() const {
  return toggleGroup ? toggleGroup->GetFirstActiveToggle() : nullptr;
}

void AvatarUI::ClickChange() {
  GameDataManager& data = m_Links.value().data;
  BackendManager& backend = scene().Get<BackendManager>();
  const engine::Toggle* selected = currentSelection();
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i] == selected) {
      const int avatar = static_cast<int>(i);
      data.pfData.avatar = avatar;
      data.SavePfData();
      backend.SetAvatarUrl(avatar);
      break;
    }
  const std::string name = nicknameIntput ? nicknameIntput->text() : "";
  // The comparison is strict: with kMinNickname at 2, "Al" is ignored and "Ann" is saved.
  if (engine::Utf8Length(name) > kMinNickname) {
    data.pfData.name = name;
    data.SavePfData();
    backend.SetDisplayName(name, false);
  }
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  // Comes last so the lobby, if the scene has one, refreshes from the updated profile.
  if (TournamentUI* lobby = scene().Find<TournamentUI>()) lobby->AvartarNickNameReset();
}
