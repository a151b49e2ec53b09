/*
 * Sets up the reward pop-up, which has two faces in the same place, a new best score and a newly
 * made block, above two claim buttons with their amounts. A separate coin picture lies on the
 * screen itself and serves for the flight to the HUD. The sizes of crown, hexagon and coin are
 * read from RewardUI, so the component has to be added before those nodes are made.
 */
#include "app/screens/Builders.h"

#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/RewardUI.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using engine::Vec2;
using namespace kit;

// The reward pop-up (not compared by name). The flying coin lands on the HUD's coin counter,
// found by its place in the HUD when the HUD is already in the scene.
engine::GameObject* BuildRewardUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built) {
  GameObject* o = ScreenObject(scene, parent, "RewardUI");
  auto* ui = o->AddComponent<RewardUI>();
  GameObject* panel = Popup(o, "", {0, 0}, {600, 720});

  GameObject* glow = Make(panel, "Glow", {0, 210}, {560, 560});
  Picture(glow, "glow", Color::Hex(0xFFE27A, 0.8f));
  ui->ps2 = &glow->transform();

  GameObject* best = Make(panel, "BestScore", {}, {600, 720});
  Ribbon(best, "newBestScore");
  GameObject* crown = Make(best, "Crown", {0, 160}, ui->crownSize);
  Picture(crown, engine::sprites::Icon("crown"));
  ui->crownRectTran = &crown->transform();
  ui->bestScoreTxt = Label(best, "Score", {0, -10}, {520, 110}, 92, Color::Hex(colors::kRibbon), 2);
  ui->bestScore = best;

  GameObject* collect = Make(panel, "CollectNumber", {}, {600, 720});
  Ribbon(collect, "newBlock");
  GameObject* hex = Make(collect, "Hexagon", {0, 90}, ui->hexagonSize);
  // Level 9 is the block 2^10, which is why the number below starts as 1024.
  ui->hexagonImg = Picture(hex, engine::sprites::Hex(9));
  ui->hexagonRectTran = &hex->transform();
  ui->hexagonTxtTmp = Label(hex, "Num", {0, 0}, {220, 110}, 76, Color::White(), 2);
  ui->hexagonTxtTmp->SetText("1024");
  // Both faces fill the same 600 x 720 area, so one starts hidden to keep them from showing
  // through each other.
  collect->SetActive(false);
  ui->collectNumber = collect;

  struct Claim {
    const char* name;
    const char* sprite;
    float x;
    const char* key;
    const char* handler;
    const char* icon;
  };
  // The order matters: index 0 is the free claim and index 1 the ad. The loop picks the handler by
  // index, and RewardUI's arrays are filled in the same order.
  const Claim claims[2] = {{"Free", "button/green", -146, "claim", "RewardUI.FreeBtn", "coin"},
                           {"Ad", "button/purple", 146, "watchAd", "RewardUI.AdBtn", "ad"}};
  for (int i = 0; i < 2; ++i) {
    const Claim& c = claims[i];
    // Two lambdas have different types, so both are wrapped in std::function to give the
    // conditional one common type.
    auto action = i == 0 ? std::function<void()>([ui] { ui->FreeBtn(); }) : std::function<void()>([ui] { ui->AdBtn(); });
    engine::Button* b = CaptionButton(panel, c.name, c.sprite, {c.x, -270}, buttons::kPair, c.key, c.handler, action, c.icon);
    ui->coinButton[i] = b;
    ui->coinTran[i] = &b->transform();
    // The amount belongs to the panel, not to the button, and stands 90 above it, at x -136 or
    // 156.
    ui->coinText[i] = CoinAmount(panel, std::string(c.name) + "Amount", {c.x + 10, -180}, 52, 40,
                                 Color::Hex(colors::kInk));
    ui->coinText[i]->SetText("0");
  }

  GameObject* coin = Make(o, "MoveCoin", {}, ui->coinSize);
  ui->moveCoin = Picture(coin, engine::sprites::Icon("coin"));
  coin->SetActive(false);
  // If the game screen or its counter is not found, coinArrivePoint keeps the value RewardUI gave
  // it, so the HUD must be built before this pop-up for the coin to get its target.
  if (GameObject* hud = built.Screen(ScreenId::Game))
    if (GameObject* counter = hud->Find("g_coin/CoinIcon")) ui->coinArrivePoint = &counter->transform();
  return o;
}

}  // namespace app
