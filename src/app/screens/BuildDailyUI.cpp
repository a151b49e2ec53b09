/*
 * Builds the daily bonus screen and its two pop-ups, the reward just won and the question whether
 * to watch another ad. All three share one DailyUI component, which sits on the daily screen. That
 * screen must be built first, because the pop-ups look the component up through the UIManager,
 * bind their buttons to its handlers and store their own pictures and texts in its fields. Those
 * fields stay unset until each pop-up's builder has run.
 */
#include <string>

#include "app/screens/Builders.h"
#include "app/screens/MenuBackground.h"
#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/rewards/DailyUI.h"
#include "screens/UIManager.h"
#include "services/TmpLocalization.h"

namespace app {

using engine::Color;
using engine::Vec2;
using namespace kit;
namespace sp = engine::sprites;

namespace {

constexpr Color kInk = Color::Hex(colors::kInk);
constexpr Color kInset = Color::Hex(colors::kInset);
constexpr Color kBarFill = Color::Hex(0x3CC45A);

// A count tile: icon and value.
engine::Text* CountTile(GameObject* parent, const std::string& name, const std::string& icon, Vec2 pos) {
  GameObject* tile = Make(parent, name, pos, {170, 70});
  Picture(tile, "panel/small", kInset);
  PictureNode(tile, "Icon", sp::Icon(icon), {-52, 0}, {52, 52});
  engine::Text* value = Label(tile, "Value", {26, 0}, {100, 44}, 32, kInk);
  value->SetText("0");
  return value;
}

// One of the day's three rewards: its picture in a well, the amount under it, the step number
// above.
// Returns the tick shown once the reward is taken.
GameObject* RewardStep(GameObject* parent, int index, const std::string& icon, const std::string& amount, Vec2 pos) {
  // Steps are named from 1, while the lists in DailyUI that go with them count from 0: "Step1"
  // belongs to entry 0.
  GameObject* step = Make(parent, "Step" + std::to_string(index), pos, {150, 170});
  PictureNode(step, "Well", "panel/small", {0, 10}, {130, 130}, kInset);
  PictureNode(step, "Icon", sp::Icon(icon), {0, 12}, {86, 86});
  Label(step, "Amount", {0, -76}, {140, 36}, 28, kInk)->SetText(amount);
  GameObject* tick = PictureNode(step, "Done", sp::Icon("check"), {50, 62}, {52, 52})->gameObject();
  tick->SetActive(false);
  return tick;
}

// The daily screen, built just before its pop-ups, which show its rewards and run its handlers.
DailyUI& Daily(const UIManager& built) { return PartOf<DailyUI>(built.Screen(ScreenId::Daily)); }

}  // namespace

GameObject* BuildDailyUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kDailyUI);
  AddMenuBackground(o);
  auto* ui = o->AddComponent<DailyUI>();
  GameObject* panel = MenuPopup(o, {620, 880}, "dailyBonus", "DailyUI.Exit", On(*ui, &DailyUI::Exit));
  ui->hammerTxt = CountTile(panel, "Hammer", "hammer", {-190, 310});
  ui->numberTxt = CountTile(panel, "Changer", "changer", {0, 310});
  ui->coinTxt = CountTile(panel, "Coin", "coin", {190, 310});
  Caption(panel, "Info", "dailyInfo", {0, 205}, {560, 90}, 28, kInk);

  // A braced list is evaluated from left to right, so the steps are created in order and
  // stepDone[0] is the tick of "Step1". The order hammer, changer, coin has to match rewardSprites
  // below.
  ui->stepDone = {RewardStep(panel, 1, "hammer", "x1", {-180, 40}), RewardStep(panel, 2, "changer", "x1", {0, 40}),
                  RewardStep(panel, 3, "coin", std::to_string(DailyUI::kRewardCoins), {180, 40})};
  GameObject* bar = Make(panel, "Bar", {0, -100}, {520, 44});
  Picture(bar, "panel/pill", kInset);
  // The fill is 12 smaller than the bar both ways, which leaves an edge of 6 all round. It keeps
  // its full size, and progress shows through fillAmount, from 0 for empty to 1 for full.
  engine::Image* fill = PictureNode(bar, "Fill", "panel/pill", {}, {508, 32}, kBarFill);
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillAmount = 0;
  ui->slider = fill;

  ui->adBtn = CaptionButton(panel, "AdBtn", "button/green", {0, -250}, buttons::kPrimary, "watchAd", "DailyUI.AdBtn",
                            On(*ui, &DailyUI::AdBtn), "ad")
                  ->gameObject();

  // Takes nearly the same place as the ad button above, so the two are meant to be shown in turn:
  // the button is active as built and the timer is not.
  GameObject* timer = Make(panel, "Timer", {0, -260}, {560, 220});
  Caption(timer, "Done", "dailyDone", {0, 70}, {540, 80}, 26, kInk);
  Caption(timer, "Next", "nextReward", {0, 8}, {400, 36}, 24, Color::Hex(colors::kSubtle));
  GameObject* clock = Make(timer, "Clock", {0, -56}, {320, 80});
  Picture(clock, "panel/pill", colors::kMenuPill);
  // Pointers to the component's three fields let one loop create the labels and store them.
  engine::Text** fields[] = {&ui->hour, &ui->minute, &ui->second};
  const char* names[] = {"Hour", "Minute", "Second"};
  for (int i = 0; i < 3; ++i) {
    *fields[i] = Label(clock, names[i], {-96.0f + 96 * i, 0}, {80, 60}, 44, Color::Hex(colors::kGold));
    (*fields[i])->SetText("00");
    // Each colon belongs to the digits on its right, so the hour has none. Digits stand at x =
    // -96, 0 and 96, and the colons for i = 1 and 2 fall halfway between, at -48 and 48.
    if (i > 0) Label(clock, std::string("Colon") + names[i], {-48.0f + 96 * (i - 1), 2}, {20, 60}, 44, Color::Hex(colors::kGold))->SetText(":");
  }
  timer->SetActive(false);
  ui->timer = timer;
  ui->rewardSprites = {sp::Icon("hammer"), sp::Icon("changer"), sp::Icon("coin")};
  return o;
}

GameObject* BuildDailyGetUI(engine::Scene& scene, GameObject* parent, const UIManager& built) {
  // Fetched from the built daily screen, not created here, so this builder has to run after
  // BuildDailyUI.
  DailyUI& daily = Daily(built);
  GameObject* o = ScreenObject(scene, parent, UIManager::kDailyGetUI);
  GameObject* panel = Popup(o, "reward", {0, 0}, {520, 520});
  PictureNode(panel, "Glow", "glow", {0, 50}, {300, 300}, Color::Hex(0xFFD23F, 0.6f));
  engine::Image* picture = PictureNode(panel, "RewardImg", sp::Icon("hammer"), {0, 50}, {141, 126});
  engine::Text* amount = Label(panel, "RewardTxt", {0, -60}, {300, 56}, 44, kInk, 0);
  amount->SetText("x1");
  CaptionButton(panel, "Next", "button/green", {0, -175}, buttons::kPrimary, "ok", "DailyUI.NextBtn",
                On(daily, &DailyUI::NextBtn));
  // The reward's picture and text live in this pop-up but are driven by the daily screen, so they
  // are handed to its component.
  daily.rewardImg = picture;
  daily.rewardImgRectTran = &picture->transform();
  daily.rewardTxt = amount;
  return o;
}

GameObject* BuildOneMoreUI(engine::Scene& scene, GameObject* parent, const UIManager& built) {
  DailyUI& daily = Daily(built);
  GameObject* o = ScreenObject(scene, parent, UIManager::kOneMoreUI);
  GameObject* panel = Popup(o, "dailyBonus", {0, 0}, {600, 460});
  PictureNode(panel, "Icon", sp::Icon("ad"), {0, 100}, {96, 96});
  // The daily screen picks the key ("daily2", "daily1") as it opens this.
  engine::Text* text = Caption(panel, "Text", "", {0, -10}, {540, 110}, 30, kInk);
  // The caption is made with an empty key, and its localisation part may be absent, hence the
  // check. countTmp is set either way and is null in that case.
  TmpLocalization* loc = LocalisationOf(text);
  if (loc) loc->change = true;
  // Runs the same AdBtn as the daily screen's own button, so an ad started from either place takes
  // one path.
  CaptionButton(panel, "Yes", "button/green", {-146, -150}, buttons::kPair, "watchAd", "DailyUI.AdBtn",
                On(daily, &DailyUI::AdBtn), "ad");
  CaptionButton(panel, "No", "button/grey", {146, -150}, buttons::kPair, "no", "DailyUI.NoBtn",
                On(daily, &DailyUI::NoBtn));
  daily.countTmp = loc;
  return o;
}

}  // namespace app
