/*
 * Assembles the notice pop-up: a message, a gift area with a coin or bell picture, an OK button,
 * and a coin that flies from the gift to a counter above the panel. The builder makes the nodes
 * and hands pointers to NoticeUI, which drives them from then on. For the flight, the spline holds
 * the route, the walker the timing, and ItemMoving refers to both. When the walker finishes, it
 * calls back into NoticeUI.
 */
#include "app/screens/Builders.h"

#include "app/screens/MenuBackground.h"
#include "app/screens/ScreenKit.h"
#include "board/effects/ItemMoving.h"
#include "board/effects/MyBezierSpline.h"
#include "board/effects/MyBezierSplineWalker.h"
#include "screens/outreach/NoticeUI.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using namespace kit;

namespace {

constexpr Vec2 kGiftCoin{-80, -70};   // the gift's coin picture, in the panel
constexpr Vec2 kCounter{0, 432};      // the player's coin counter, above the panel
constexpr float kFlightSeconds = 0.6f;

}  // namespace

engine::GameObject* BuildNoticeUI(engine::Scene& scene, engine::GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kNoticeUI);
  AddMenuBackground(o);
  auto* ui = o->AddComponent<NoticeUI>();
  GameObject* panel = Popup(o, "notice", {0, 0}, {600, 620});

  GameObject* counter = Make(o, "Coins", kCounter, {260, 76});
  Picture(counter, "panel/pill", Color::Hex(colors::kHudPill));
  ui->coinText = CoinAmount(counter, "Coin", {10, 0}, 56, 40, Color::Hex(colors::kGold));
  ui->coinText->SetText("0");
  ui->coinCounter = counter;

  engine::Text* message =
      Label(panel, "Message", {0, 120}, {520, 220}, 36, Color::Hex(colors::kInk));
  message->wordWrap = true;
  // A long message wraps at a size that reads rather than shrinking to one tiny line.
  message->fontSizeMin = 28;
  ui->messageText = message;

  GameObject* gift = Make(panel, "BgCoin", {0, -70}, {340, 110});
  Picture(gift, "panel/small", Color::Hex(colors::kInset));
  ui->bgCoin = gift;
  ui->coinImage = PictureNode(panel, "CoinImage", engine::sprites::Icon("coin"), kGiftCoin, {90, 90})->gameObject();
  // The bell overlaps both the coin picture (-125 to -35 across) and the amount (-40 to 140). None
  // of them is hidden here, so which ones show is left to NoticeUI through these pointers.
  ui->bellIcon = PictureNode(panel, "Bell", engine::sprites::Icon("bell"), {0, -70}, {120, 120})->gameObject();
  ui->getCoinText = Label(panel, "GetCoin", {50, -70}, {180, 70}, 44, Color::Hex(colors::kRibbon), 2);

  ui->okBtn = CaptionButton(panel, "OkBtn", "button/green", {0, -220}, buttons::kPrimary, "ok", "NoticeUI.Exit",
                            [ui] { ui->Exit(); });

  // The flying coin: from the gift's picture up into the counter, shrinking on the way.
  GameObject* path = Make(o, "CoinPath", {0, 0}, {0, 0});
  auto* spline = path->AddComponent<MyBezierSpline>();
  // The route is in the screen's space. The panel is centred at (0, 0), so kGiftCoin means the
  // same spot here as inside the panel; moving the panel would need an offset. It ends at (-80,
  // 432), in the left part of the 260 wide counter.
  spline->points = {kGiftCoin, {-220, 60}, {-160, 330}, {kCounter.x - 80, kCounter.y}};
  GameObject* flyer = Make(o, "FlyingCoin", kGiftCoin, {90, 90});
  Picture(flyer, engine::sprites::Icon("coin"));
  auto* walker = flyer->AddComponent<MyBezierSplineWalker>();
  walker->duration = kFlightSeconds;
  // The walker must not run by itself: the flyer waits hidden at the start of the route until the
  // flight is begun.
  walker->bMoving = false;
  auto* mover = flyer->AddComponent<ItemMoving>();
  mover->myBezierSpline = spline;
  mover->myBezierSplineWalker = walker;
  walker->onMyPathCompleted.push_back([ui] { ui->OnMyPathCompleted(); });
  flyer->SetActive(false);
  ui->itemMoving = mover;
  return o;
}

}  // namespace app
