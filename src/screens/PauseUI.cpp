/*
 * Runs the pause screen: three sound and vibration switches, and the ways out to a restart, the
 * title, a tournament's result or the paused game. A switch saves its setting first and then
 * repaints itself from the saved value, so its picture follows the settings manager and not a copy
 * held here. The game mode decides both how the home button looks and what it does. Init must run
 * on opening to bring the pictures in line with mode and settings.
 */
#include "screens/PauseUI.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/GameControl.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/GameSettingManager.h"
#include "services/SequenceManager.h"
#include "services/Sounds.h"

namespace {

// Gives `button` its picture and pressed picture; `pressed` keeps the pressed one.
void Paint(engine::Button* button, const std::string& sprite, const std::string& pressedSprite,
           std::string& pressed) {
  // Stored before the null check, so the state string is right even when the button is missing.
  pressed = pressedSprite;
  if (!button) return;
  button->pressedSprite = pressedSprite;
  // The button's target graphic is preferred. The cast gives null when it is unset or not an
  // Image, and then the Image on the button's own object is used.
  auto* image = dynamic_cast<engine::Image*>(button->targetGraphic);
  if (!image) image = button->gameObject()->GetComponent<engine::Image>();
  if (image) image->sprite = sprite;
}

void PaintSwitch(engine::Button* button, const PauseUI::SwitchSprites& sprites, bool on, std::string& pressed) {
  // Pictures come in pairs, normal then pressed: on uses entries 0 and 1, off uses 2 and 3.
  const int first = on ? 0 : 2;
  Paint(button, sprites[first], sprites[first + 1], pressed);
}

}  // namespace

PauseUI::~PauseUI() = default;

void PauseUI::Init() {
  const bool tournament = scene().Get<GameControl>().Mode() == GameMode::TOURNAMENT;
  ScreenParts::Show(Lock, tournament);
  const int first = tournament ? 2 : 0;
  Paint(homeBtn, homeSprite[first], homeSprite[first + 1], homeState);
  SfxImageChange();
  BgmImageChange();
  VibImageChange();
}

void PauseUI::SfxImageChange() { PaintSwitch(sfxBtn, sfxImg, Settings().sfx, sfxState); }
void PauseUI::BgmImageChange() { PaintSwitch(bgmBtn, bgmImg, Settings().bgm, bgmState); }
void PauseUI::VibImageChange() { PaintSwitch(vibBtn, vibImg, Settings().vib, vibState); }

void PauseUI::Sfx() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  // The setting has to flip before the next two calls, since the repaint reads the new value.
  Settings().SaveSfx();
  SfxImageChange();
  scene().Get<Sounds>().SfxOnOff();
}

void PauseUI::Bgm() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Settings().SaveBgm();
  BgmImageChange();
  scene().Get<Sounds>().BgmOnOff();
}

void PauseUI::Vib() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Settings().SaveVib();
  VibImageChange();
}

void PauseUI::Replay() {
  scene().Get<Sounds>().SfxPlay("Button Play");
  UIExtension::DeactivateUI(gameObject());
  scene().Get<GameControl>().RetryGame();
}

void PauseUI::Home() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  GameControl& game = scene().Get<GameControl>();
  if (game.Mode() == GameMode::TOURNAMENT) {
    // The round ends here and its result follows; nothing is saved.
    UIExtension::DeactivateUI(gameObject());
    game.EndGame();
  } else {
    scene().Get<Sounds>().BgmPitch(1);
    scene().Get<Sounds>().BgmPlay();
    // Only this way out saves progress, and it does so before the game screen closes.
    game.SaveProgress();
    Ui().Close(ScreenId::Game);
    UIExtension::DeactivateUI(gameObject());
    Ui().Open(ScreenId::Title);
    Ui().InitOpened(ScreenId::Title);
  }
  // Reached in both modes, after the round has ended or the title has been set up.
  m_Links.value().sequences.KillAllSequence();
}

void PauseUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  Ui().Open(ScreenId::Continue);
}
