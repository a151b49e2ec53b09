#pragma once
// The pause screen ("PauseUI"): resume, restart, leave to the title screen, and the switches of
// sound effects, music and vibration. Opened by the HUD's pause, which has set the state to PAUSE.
#include <array>
#include <optional>
#include <string>

#include "platform/SingleInstance.h"
#include "screens/SettingScreenLinks.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class PauseUI : public engine::SingleInstance<PauseUI> {
 public:
  // Pictures of a switch: on, on pressed, off, off pressed.
  using SwitchSprites = std::array<std::string, 4>;

  engine::GameObject* Lock = nullptr;  // shown only in TOURNAMENT games
  engine::Button* sfxBtn = nullptr;
  engine::Button* bgmBtn = nullptr;
  engine::Button* vibBtn = nullptr;
  SwitchSprites sfxImg, bgmImg, vibImg;
  // The pressed picture each switch has now.
  std::string sfxState, bgmState, vibState;
  engine::Button* homeBtn = nullptr;
  // NORMAL picture, NORMAL pressed, TOURNAMENT picture, TOURNAMENT pressed.
  SwitchSprites homeSprite;
  std::string homeState;

  ~PauseUI() override;
  // Handed once by the scene builder: the stack it leaves to the title or the game on, the settings
  // manager behind its switches, and the game's sequences, killed when the game is left.
  void Wire(const SettingScreenLinks& links) { m_Links.emplace(links); }

  void Init();
  void SfxImageChange();
  void BgmImageChange();
  void VibImageChange();

  // Buttons. The click is requested before a setting flips.
  void Sfx();
  void Bgm();
  void Vib();
  void Replay();
  void Home();
  // Resume (also the Back key): the tap-to-continue overlay restores the state before the pause.
  void Exit();

 private:
  GameSettingManager& Settings() const { return m_Links.value().settings; }
  UIManager& Ui() const { return m_Links.value().ui; }
  std::optional<SettingScreenLinks> m_Links;
};
