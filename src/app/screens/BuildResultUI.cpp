/*
 * Builds the game-over pop-up: the score on top, rows for rank, best score and coins, an offer
 * button, three round buttons, the home and replay pair, and a native-ad card at the foot.
 * ResultUI receives pointers to the values it fills in and to the parts it may change or hide; the
 * remaining buttons are reached just through their handlers. Nearly everything is placed relative
 * to the panel's centre, so a change in one row's height affects its neighbours.
 */
#include "app/screens/Builders.h"

#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/ResultUI.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using namespace kit;

namespace {

// The house cross-promotion card: its parts are filled (and shown) by the native-ad service.
void BuildNativeAd(GameObject* panel, ResultUI* ui) {
  // The card covers -480 to -370, so 20 remain above the panel's lower edge at -500.
  GameObject* card = Make(panel, "NativeAd", {0, -425}, {520, 110});
  Picture(card, "panel/small", Color::Hex(colors::kInset));
  // The gift icon fills the place until the ad's own picture is set.
  ui->adIcon = PictureNode(card, "AdIcon", engine::sprites::Icon("gift"), {-205, 0}, {84, 84});
  ui->adChoiceIcon = PictureNode(card, "AdChoice", engine::sprites::Icon("ad"), {238, 36}, {30, 24});
  engine::Text* head = Label(card, "HeadLine", {-10, 22}, {300, 36}, 26, Color::Hex(colors::kInk), 0);
  head->alignment = engine::TextAlign::Left;
  ui->adHeadLine = head;
  engine::Text* body = Label(card, "Body", {-10, -18}, {300, 40}, 20, Color::Hex(colors::kInk), 0);
  body->alignment = engine::TextAlign::Left;
  ui->adBody = body;
  GameObject* cta = Make(card, "Button", {195, -14}, {110, 54});
  Picture(cta, "button/blue");
  ui->buttonTxt = Label(cta, "Text", {0, 2}, {96, 40}, 22, Color::White(), 2);
  // Starts hidden, so an unfilled card with empty texts does not show.
  card->SetActive(false);
}

}  // namespace

engine::GameObject* BuildResultUI(engine::Scene& scene, engine::GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kResultUI);
  auto* ui = o->AddComponent<ResultUI>();
  // Taller than its content by the native-ad card at its foot; its foot stays clear of the banner.
  GameObject* panel = Popup(o, "gameOver", {0, -30}, {600, 1000});
  const Color ink = Color::Hex(colors::kInk);

  // The score group: its layout is relative to the panel's centre (Init places it at 0, 0).
  GameObject* score = Make(panel, "ScoreParent", {0, 0}, {600, 880});
  ui->scoreParent = &score->transform();
  Caption(score, "Caption", "score", {0, 390}, {400, 44}, 30, ink);
  ui->scoreTxt = Label(score, "Score", {0, 322}, {500, 96}, 84, Color::Hex(colors::kRibbon), 2);
  ui->scoreTxt->SetText("0");

  // The row gets a group of its own because StatRow returns just the value's text; through the
  // group, ResultUI can switch off icon, caption and value together.
  GameObject* rank = Make(panel, "Rank", {0, 220}, {500, 64});
  ui->rankObj = rank;
  ui->rankTxt = StatRow(rank, "Row", "myRank", {}, 500, "trophy");
  // The three stat rows stand 74 apart, at 220, 146 and 72. Hiding the rank group leaves its place
  // empty, as nothing here moves the others up.
  ui->bestScoreTxt = StatRow(panel, "BestScore", "bestScore", {0, 146}, 500, "crown");
  ui->coinTxt = StatRow(panel, "Coin", "coin", {0, 72}, 500, "coin");

  // ResultUI keeps the game object rather than the button, so the offer can be hidden as a whole.
  ui->adBtn = CaptionButton(panel, "AdCoin", "button/purple", {0, -30}, {500, 96}, "resultAdCoin", "ResultUI.Adbtn",
                            [ui] { ui->Adbtn(); }, "ad")
                  ->gameObject();

  IconButton(panel, "Record", "records", {-150, -150}, {96, 96}, "ResultUI.Record", [ui] { ui->Record(); });
  ui->rankBtn = IconButton(panel, "Rank", "rank", {0, -150}, {96, 96}, "ResultUI.Rank", [ui] { ui->Rank(); });
  IconButton(panel, "Share", "share", {150, -150}, {96, 96}, "ResultUI.ShareBtn", [ui] { ui->ShareBtn(); });
  Caption(panel, "RecordCaption", "records", {-150, -212}, {150, 34}, 22, ink);
  // Keeps the caption's localisation instead of its text, so the wording can be changed by key.
  ui->rankCaption = LocalisationOf(Caption(panel, "RankCaption", "ranking", {0, -212}, {150, 34}, 22, ink));
  Caption(panel, "ShareCaption", "share", {150, -212}, {150, 34}, 22, ink);

  CaptionButton(panel, "Home", "button/orange", {-146, -295}, buttons::kPair, "home", "ResultUI.Exit", [ui] { ui->Exit(); },
                "home");
  CaptionButton(panel, "Replay", "button/green", {146, -295}, buttons::kPair, "replay", "ResultUI.Replay",
                [ui] { ui->Replay(); }, "replay");
  // The card is built last and fills in the ad fields of the same ResultUI.
  BuildNativeAd(panel, ui);
  return o;
}

}  // namespace app
