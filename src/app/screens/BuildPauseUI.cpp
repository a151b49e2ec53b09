/*
 * Lays out the pause pop-up: three switches in a row, then resume, replay and home buttons, and a
 * lock that can cover replay. Each press goes straight to a PauseUI method, while PauseUI receives
 * the buttons and pictures it has to change later. The switches come from one table, so their look
 * and wiring stay alike.
 */
#include "app/screens/Builders.h"

#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/PauseUI.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using engine::Vec2;
using namespace kit;

namespace {

// On (with a green tick), on pressed, off (grey and struck through), off pressed.
PauseUI::SwitchSprites SwitchPictures(const std::string& icon) {
  using engine::sprites::Icon;
  // The fields are filled by position, so this order has to match SwitchSprites. For "sound" the
  // names are sound_on, sound_on_down, sound_off and sound_off_down.
  return {Icon(icon + "_on"), Icon(icon + "_on_down"), Icon(icon + "_off"), Icon(icon + "_off_down")};
}

}  // namespace

engine::GameObject* BuildPauseUI(engine::Scene& scene, engine::GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kPauseUI);
  auto* ui = o->AddComponent<PauseUI>();
  GameObject* panel = Popup(o, "pause", {0, 30}, {560, 700});

  // One row per switch. The last two members point at PauseUI's own fields, so the loop can store
  // each result without a case per switch.
  struct Switch {
    const char* name;
    const char* icon;
    const char* key;
    const char* handler;
    void (PauseUI::*press)();
    engine::Button** button;
    PauseUI::SwitchSprites* sprites;
  };
  const Switch switches[] = {
      {"Sfx", "sound", "sound", "PauseUI.Sfx", &PauseUI::Sfx, &ui->sfxBtn, &ui->sfxImg},
      {"Bgm", "music", "music", "PauseUI.Bgm", &PauseUI::Bgm, &ui->bgmBtn, &ui->bgmImg},
      {"Vib", "vibration", "vibration", "PauseUI.Vib", &PauseUI::Vib, &ui->vibBtn, &ui->vibImg},
  };
  // The centres come out at -170, 0 and 170; buttons 124 wide leave 46 between them.
  float x = -170;
  for (const Switch& sw : switches) {
    // The handler is copied because the table is local to this function: a lambda holding a
    // reference to sw would dangle once the builder returns.
    auto press = sw.press;
    *sw.button = IconButton(panel, sw.name, std::string(sw.icon) + "_on", {x, 190}, {124, 124}, sw.handler, [ui, press] { (ui->*press)(); });
    *sw.sprites = SwitchPictures(sw.icon);
    Caption(panel, std::string(sw.name) + "Caption", sw.key, {x, 104}, {160, 40}, 26, Color::Hex(colors::kInk));
    x += 170;
  }

  CaptionButton(panel, "Resume", "button/green", {0, -10}, {420, 104}, "resume", "PauseUI.Exit", [ui] { ui->Exit(); },
                "play_round");
  engine::Button* replay = CaptionButton(panel, "Replay", "button/blue", {0, -130}, {420, 104}, "replay",
                                         "PauseUI.Replay", [ui] { ui->Replay(); }, "replay");
  ui->homeBtn = CaptionButton(panel, "Home", "button/orange", {0, -250}, {420, 104}, "home", "PauseUI.Home",
                              [ui] { ui->Home(); }, "home");
  ui->homeSprite = {"button/orange", "button/orange", "button/red", "button/red"};

  // In a tournament round the restart is locked: a veil with a lock over the replay button
  // takes its touches.
  GameObject* lock = Make(panel, "Lock", replay->transform().anchoredPosition(), {430, 112});
  // The veil sits at the replay button's own position, as both are children of the panel, and its
  // 430 x 112 overlaps the 420 x 104 button by 5 at each side and 4 above and below.
  Picture(lock, "panel/small", Color::Hex(0x3A404C, 0.75f), true);
  PictureNode(lock, "Icon", engine::sprites::Icon("lock"), {}, {70, 70});
  lock->SetActive(false);
  ui->Lock = lock;
  return o;
}

}  // namespace app
