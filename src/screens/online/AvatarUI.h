#pragma once
// The avatar and nickname screen ("AvatarUI"), opened from the lobby's avatar button and once
// per device on the first visit of the lobby. One toggle per avatar picture, in avatar index
// order, in one group that keeps one on; the nickname input holds the profile name.
//
// ClickChange (the confirm button, and Back) always applies the avatar; a nickname is applied
// only when it has more than kMinNickname characters (shorter ones are ignored, without a
// message). The profile is saved and sent for each.
#include <optional>
#include <string>
#include <vector>

#include "platform/SingleInstance.h"
#include "screens/online/OnlineScreenLinks.h"
#include "screens/ScreenInit.h"

namespace engine {
class InputField;
class Toggle;
class ToggleGroup;
}  // namespace engine

class AvatarUI : public engine::SingleInstance<AvatarUI>, public ScreenInit {
 public:
  static constexpr size_t kMinNickname = 2;

  // Set in the scene.
  engine::ToggleGroup* toggleGroup = nullptr;
  std::vector<engine::Toggle*> toggles;
  engine::InputField* nicknameIntput = nullptr;

  ~AvatarUI() override;
  // Handed by the scene builder once the screens are built (before the screen first opens).
  void Wire(const OnlineScreenLinks& links) { m_Links.emplace(links); }

  void Start() override;
  // Switches on the toggle of the profile's avatar; the profile name into the input.
  void Init() override;
  // Switches on toggle `id` (an avatar's toggle pressed).
  void SelectToggle(int id);
  // The first toggle that is on (nullptr for none).
  engine::Toggle* currentSelection() const;
  void ClickChange();

 private:
  std::optional<OnlineScreenLinks> m_Links;
};
