#pragma once
// The settings screen: four switches (push notices, sound effects, music, vibration) bound to
// GameSettingManager, and the privacy and terms pages.
#include <array>
#include <optional>
#include <string>

#include "platform/SingleInstance.h"
#include "screens/SettingScreenLinks.h"

namespace engine {
class GameObject;
}

class SettingUI : public engine::SingleInstance<SettingUI> {
 public:
  // Pictures of a switch: on, on pressed, off, off pressed.
  using SwitchPictures = std::array<std::string, 4>;

  // Set in the scene: each switch is a button object with its Image.
  engine::GameObject* pushBtn = nullptr;
  engine::GameObject* sfxBtn = nullptr;
  engine::GameObject* bgmBtn = nullptr;
  engine::GameObject* vibBtn = nullptr;
  SwitchPictures pushImg, sfxImg, bgmImg, vibImg;
  // The pressed picture each switch shows now.
  std::string pushState, sfxState, bgmState, vibState;

  ~SettingUI() override;
  // Handed once by the scene builder: the stack it returns to the title on, and the settings manager
  // behind its switches.
  void Wire(const SettingScreenLinks& links) { m_Links.emplace(links); }

  // Refreshes the four switch pictures.
  void Init();
  void PushImageChange();
  void SfxImageChange();
  void BgmImageChange();
  void VibImageChange();

  // Switches: flip and store the setting, refresh its picture.
  void Push();
  void Sfx();
  void Bgm();
  void Vib();

  void Privacy();
  void Eula();
  // Back to the title screen, initialised.
  void Exit();

 private:
  GameSettingManager& Settings() const { return m_Links.value().settings; }
  std::optional<SettingScreenLinks> m_Links;
  static void ShowSwitch(engine::GameObject* button, const SwitchPictures& pictures, bool on, std::string& state);
};
