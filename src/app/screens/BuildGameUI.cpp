/*
 * Builds the in-game display and fills the GameUI component with references to its parts.
 * BuildGameUI creates the screen object and its component first, then passes both to one helper
 * per group: counters, preview strip, item buttons, countdown and the flying picture. Each helper
 * creates its objects, binds its buttons to GameUI methods and stores what GameUI later changes.
 * Parts that appear only during play start inactive. AttachNextBlock is a separate, later step,
 * because it needs both the finished strip and the launcher's preview picture.
 */
#include "app/screens/BuildGameUI.h"

#include "app/Controls.h"
#include "app/screens/ScreenKit.h"
#include "board/Shooter.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprites.h"
#include "screens/GameUI.h"
#include "services/TmpLocalization.h"

namespace app {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace kit;

namespace {

// Anchors are fractions of the parent, with y rising upwards: {0.5, 1} is the middle of the top
// edge. Offsets from a top anchor therefore need a negative y to come down into the screen.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};
// The counters of the two top rows: best score / timer over coins on the right, rank / round
// over the preview strip on the left; the score below them, just above the ceiling bar.
constexpr Vec2 kGroupSize{190, 54};  // leaves a gap to the preview strip's right end
// Shared by the rank and round pills, which stand in the same spot; the round one starts inactive
// so they do not overlap.
constexpr Vec2 kRankPosition{-60, -10};
constexpr Vec2 kRankSize{200, 54};
// GameStart parks the timer group above the screen; the countdown slides it in.
constexpr Vec2 kTimerParked{200, 100};
constexpr Vec2 kScorePosition{0, -120};
// The item buttons in the bottom corners, either side of the launcher.
constexpr Vec2 kItemSize{112, 112};

Color Hex(unsigned rgb, float a = 1) { return Color::Hex(rgb, a); }

GameObject* Pill(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject* g = Anchored(parent, name, kTop, pos, size);
  Picture(g, "panel/pill", Hex(colors::kHudPill, 0.92f));
  return g;
}

void BuildBestScore(GameObject* hud, GameUI* ui) {
  GameObject* g = Pill(hud, "g_bestScore", GameUI::kBestScorePosition, kGroupSize);
  // Measured from the pill's left end, so the icon stays there if the width changes: -190 / 2 + 32
  // gives x = -63.
  PictureNode(g, "Crown", engine::sprites::Icon("crown"), {-kGroupSize.x / 2 + 32, 2}, {44, 34});
  ui->bestScoreTxt = Label(g, "BestScore", {20, 0}, {124, 44}, 32, Hex(colors::kGold), 1);
  ui->bestScoreRectTran = &g->transform();
}

void BuildTimer(GameObject* hud, GameUI* ui) {
  GameObject* g = Pill(hud, "g_timer", kTimerParked, kGroupSize);
  // Inactive as well as parked out of view, so the timer has to be switched on before it can slide
  // in.
  g->SetActive(false);
  const Color white = Color::White();
  ui->minuteTxt = Label(g, "Minute", {-58, 6}, {48, 40}, 32, white, 1);
  Label(g, "Colon", {-29, 6}, {14, 40}, 32, white, 1)->SetText(":");
  ui->secondTxt = Label(g, "Second", {0, 6}, {48, 40}, 32, white, 1);
  Label(g, "Dot", {29, 6}, {14, 40}, 32, white, 1)->SetText(".");
  ui->millisecondTxt = Label(g, "Millisecond", {60, 4}, {56, 36}, 26, Hex(colors::kGold), 1);
  for (engine::Text* t : {ui->minuteTxt, ui->secondTxt, ui->millisecondTxt}) t->SetText("00");
  GameObject* bar = Make(g, "TimeSlider", {0, -18}, {170, 10});
  Picture(bar, "panel/pill", Hex(0x0B0F24, 0.8f));
  engine::Image* fill = PictureNode(bar, "Fill", "panel/pill", {}, {170, 10}, Hex(0x4CD964));
  fill->fillMethod = engine::FillMethod::Horizontal;
  // The slider component sits on the bar but shows its value through the separate fill picture, so
  // it needs the reference set on the next line.
  ui->timeSlider = bar->AddComponent<engine::Slider>();
  ui->timeSlider->fillImage = fill;
  ui->timerGroup = g;
}

void BuildCoin(GameObject* hud, GameUI* ui) {
  GameObject* g = Pill(hud, "g_coin", GameUI::kCoinPosition, kGroupSize);
  PictureNode(g, "CoinIcon", engine::sprites::Icon("coin"), {-kGroupSize.x / 2 + 28, 0}, {44, 44});
  ui->coinTxt = Label(g, "Coin", {0, 0}, {86, 44}, 32, Color::White(), 1);
  // Half the width less 26 puts the plus at x = 69, inside the right end of the 190 wide pill.
  IconButton(g, "CoinPlus", "plus", {kGroupSize.x / 2 - 26, 0}, {44, 44}, "GameUI.Coin", [ui] { ui->Coin(); });
  ui->coinRectTran = &g->transform();
}

void BuildRank(GameObject* hud, GameUI* ui) {
  GameObject* g = Pill(hud, "g_rank", kRankPosition, kRankSize);
  BindButton(g, "GameUI.Rank", [ui] { ui->Rank(); });
  // Pill draws its background without asking for presses, which suits plain counters. This pill is
  // itself a button, so its image has to receive them. The line relies on Pill having added the
  // Image already.
  g->GetComponent<engine::Image>()->raycastTarget = true;
  PictureNode(g, "Trophy", engine::sprites::Icon("trophy"), {-kRankSize.x / 2 + 32, 0}, {42, 42});
  ui->rankTxt = Label(g, "Rank", {18, 0}, {130, 44}, 32, Color::White(), 1);
  ui->rankTxt->SetText("-");
  ui->rankObj = g;

  GameObject* round = Pill(hud, "g_round", kRankPosition, kRankSize);
  round->SetActive(false);
  // "Round1" is the starting key; GameUI gets the localisation component, not the text, so that it
  // can switch the key and keep the caption translated.
  engine::Text* caption = Caption(round, "Round", "Round1", {}, {170, 44}, 30, Hex(colors::kGold), 1);
  LocalisationOf(caption)->change = true;  // the key follows the round
  ui->roundTmp = LocalisationOf(caption);
}

// The preview strip: caption, the slot (filled by the launcher), the cover over it, and the
// two ways to buy it.
void BuildNextStrip(GameObject* hud, GameUI* ui) {
  GameObject* strip = Pill(hud, "g_nextBlock", GameUI::kNextStripPosition, GameUI::kNextStripSize);
  ui->nextRectTran = &strip->transform();
  Caption(strip, "Caption", "nextBlock", {-150, 0}, {100, 40}, 26, Color::White(), 1);
  // Holds the slot, its cover and both buy buttons, but not the caption. Moving this group through
  // nextPRectTran carries them together while the caption stays on the strip.
  GameObject* group = Make(strip, "Preview", {}, GameUI::kNextStripSize);
  ui->nextPRectTran = &group->transform();
  GameObject* slot = Make(group, "Slot", {-62, 0}, {52, 45});
  ui->nextBlock = slot;
  // Same position and size as the slot, so the cover fits it exactly; a change to one needs the
  // same change to the other.
  GameObject* hide = Make(group, "Hide", {-62, 0}, {52, 45});
  Picture(hide, engine::sprites::kGhostCell);
  Label(hide, "Question", {0, 1}, {40, 36}, 28, Color::White(), 1)->SetText("?");
  ui->nextBlockHide = hide;
  engine::Button* coin = ButtonNode(group, "NextBlockCoin", "button/yellow", {46, 0}, {130, 42}, "GameUI.NextBlockCoin",
                                    [ui] { ui->NextBlockCoin(); });
  engine::Text* price = CoinAmount(coin->gameObject(), "Price", {12, 2}, 30, 26, Hex(colors::kInk));
  // Taken from GameUI's constant, so the label follows the price when that is changed.
  price->text = std::to_string(GameUI::kNextBlockPrice);
  price->materialStyle = 0;
  ui->nextBlockCoin = coin->gameObject();
  engine::Button* ad = ButtonNode(group, "NextBlockAd", "button/purple", {155, 0}, {76, 42}, "GameUI.NextBlockAd",
                                  [ui] { ui->NextBlockAd(); });
  PictureNode(ad->gameObject(), "AdIcon", engine::sprites::Icon("ad"), {0, 2}, {44, 34});
  ui->nextBlockAd = ad->gameObject();
}

void BuildItems(GameObject* hud, GameUI* ui) {
  // One row per item button. The count is the address of a GameUI field, filled with the new label
  // while building, and press is the method the button runs, so both items share the same code
  // below.
  struct Item {
    const char* name;
    const char* icon;
    Vec2 anchor, pos;
    const char* handler;
    engine::Text** count;
    void (GameUI::*press)();
  };
  const Item items[] = {
      // Above the banner's strip (app/AdView.h) and below the dead line, where a press aims.
      {"Hammer", "hammer", kBottomLeft, {40, 72}, "GameUI.Hammer", &ui->HammerTxt, &GameUI::Hammer},
      {"Number", "changer", kBottomRight, {-40, 72}, "GameUI.Number", &ui->NumberTxt, &GameUI::Number},
  };
  for (const Item& it : items) {
    GameObject* o = Anchored(hud, it.name, it.anchor, it.pos, kItemSize);
    Picture(o, "button/blue", Color::White(), true);
    // Copied out of the row because the handler outlives this function, while the table and the
    // loop's reference into it do not.
    auto press = it.press;
    engine::Button* b = BindButton(o, it.handler, [ui, press] { (ui->*press)(); });
    // The button and its picture are on the same object, so the image just added is the one that
    // reacts to presses.
    b->targetGraphic = o->GetComponent<engine::Image>();
    PictureNode(o, "Icon", engine::sprites::Icon(it.icon), {-4, 4}, {68, 68});
    GameObject* badge = Make(o, "Badge", {44, 44}, {48, 48});
    Picture(badge, "circle", Hex(0xE84A4F));
    *it.count = Label(badge, "Count", {0, 1}, {44, 40}, 28, Color::White(), 2);
    (*it.count)->SetText("0");
  }
}

void BuildCountDown(GameObject* hud, GameUI* ui) {
  GameObject* g = Make(hud, "CountDown", {0, 60}, {260, 260});
  g->SetActive(false);
  PictureNode(g, "Back", "circle", {}, {240, 240}, Hex(0x0B0F24, 0.7f));
  engine::Image* ring = PictureNode(g, "Ring", "ring", {}, {250, 250}, Hex(colors::kGold));
  // Lets the ring be drawn as a partial circle, so GameUI can shorten it through countDownImg as
  // the count runs.
  ring->fillMethod = engine::FillMethod::Radial360;
  ui->countDownImg = ring;
  ui->countTxt = Label(g, "Count", {0, 4}, {200, 180}, 150, Color::White(), 3);
  ui->countDownObj = g;
}

// The picture that flies from the screen's centre into the slot once the preview is bought.
void BuildFlight(GameObject* hud, GameUI* ui) {
  GameObject* o = Make(hud, "NextBlockAnim", {}, {0, 0});
  o->SetActive(false);
  Picture(o, engine::sprites::Icon("gift"));
  ui->nextBlockAnimObject = o;
  ui->nextBlockAnimRectTran = &o->transform();
}

}  // namespace

// The objects named g_rank, g_score, g_bestScore, g_nextBlock, g_coin, g_round and g_timer must
// stay direct children of this screen under these names. BuildScreensScene looks them up that way,
// one level deep, to give them to the game controller, which would get null for a renamed or
// nested one.
GameObject* BuildGameUI(engine::Scene& scene, GameObject* parent) {
  GameObject* hud = ScreenObject(scene, parent, "GameUI");
  auto* ui = hud->AddComponent<GameUI>();

  BuildRank(hud, ui);
  BuildBestScore(hud, ui);
  BuildTimer(hud, ui);
  BuildCoin(hud, ui);
  BuildNextStrip(hud, ui);

  // Between the preview strip and the ceiling bar, clear of both.
  GameObject* score = Anchored(hud, "g_score", kTop, kScorePosition, {360, 56});
  ui->scoreTxt = Label(score, "Score", {}, {360, 56}, 50, Color::White(), 2);
  ui->scoreTxt->SetText("0");

  GameObject* buttons = Anchored(hud, "Buttons", kTopLeft, {16, -10}, {130, 54});
  IconButton(buttons, "Pause", "pause_round", {-32, 0}, {58, 58}, "GameUI.Pause", [ui] { ui->Pause(); });
  IconButton(buttons, "Record", "records", {34, 0}, {58, 58}, "GameUI.Record", [ui] { ui->Record(); });

  BuildItems(hud, ui);
  BuildCountDown(hud, ui);
  BuildFlight(hud, ui);
  return hud;
}

// Moves the launcher's own preview picture into the strip's slot instead of making a copy, so what
// the launcher draws there appears on the display. Run it after BuildGameUI; if the screen, the
// launcher, the picture or the slot is absent, nothing is changed.
void AttachNextBlock(GameObject* hud, Shooter* shooter) {
  if (!hud || !shooter || !shooter->nextBlockImg) return;
  auto* ui = hud->GetComponent<GameUI>();
  if (!ui || !ui->nextBlock) return;
  GameObject* slot = ui->nextBlock;
  GameObject* picture = shooter->nextBlockImg->gameObject();
  picture->SetParent(slot);
  picture->SetActive(true);
  // Offsets count from the parent, so the position is reset after the move; the picture then sits
  // in the slot's centre at the slot's size.
  picture->transform().SetAnchoredPosition({});
  picture->transform().SetSizeDelta(slot->transform().sizeDelta());
  // The number on the block is optional; when there is one, it is resized with the picture and
  // given a font small enough for the 52 by 45 slot.
  if (shooter->nextBlockTxtTmp) {
    shooter->nextBlockTxtTmp->transform().SetSizeDelta(slot->transform().sizeDelta());
    shooter->nextBlockTxtTmp->fontSize = 20;
  }
  // Hides the picture along with its parent. The picture itself was left active above, so
  // switching the slot on is enough to reveal it.
  slot->SetActive(false);
}

}  // namespace app
