// The round result and the ended tournament's reward.
#include <string>

#include "app/screens/Builders.h"
#include "app/screens/ScreenKit.h"
#include "screens/online/TournamentResult.h"
#include "screens/online/TournamentRewardUI.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/UIManager.h"
#include "services/TmpLocalization.h"

namespace app {
namespace {

using namespace kit;
namespace sp = engine::sprites;
using colors::kMenuInk;

// Top3Row reads this with its zero-based row index and no bounds check, so it needs an entry for
// each row that BuildTournamentRewardUI's loop makes: index 0 is the first place.
constexpr unsigned kMedals[] = {0xF2B824, 0xA9B4C2, 0xC9814A};

// Hands the same label back, so a label can be made, aligned and stored in one expression.
engine::Text* Left(engine::Text* t) {
  t->alignment = engine::TextAlign::Left;
  return t;
}

// A place of the ended board's top 3: medal with its number, avatar, name.
void Top3Row(GameObject* panel, TournamentRewardUI* reward, int index) {
  const std::string n = std::to_string(index + 1);
  // Rows are 88 apart and 80 high, which leaves a gap of 8: indices 0, 1 and 2 land at y 270, 182
  // and 94.
  GameObject* row = Make(panel, "Top" + n, {0, 270.0f - 88.0f * static_cast<float>(index)}, {560, 80});
  Picture(row, "panel/small", Color::Hex(colors::kInset));
  PictureNode(row, "Medal", "panel/pill", {-220, 0}, {80, 52}, Color::Hex(kMedals[index]));
  Label(row, "Place", {-220, 0}, {70, 46}, 30, Color::White(), 2)->SetText(n);
  // The references go into the component's arrays under the row's own index, so picture, name and
  // row object of one place stay together.
  reward->top3Avatar[static_cast<size_t>(index)] = PictureNode(row, "Avatar", sp::Avatar(0), {-140, 0}, {64, 64});
  reward->top3Name[static_cast<size_t>(index)] = Left(Label(row, "Name", {50, 0}, {300, 48}, 30, kMenuInk));
  reward->top3Obj[static_cast<size_t>(index)] = row;
  // The row starts hidden; top3Obj is the handle for switching it on as a whole.
  row->SetActive(false);
}

// The player's row: place, level, avatar, name and total; then the coins (for a place that pays
// them) and the trophies.
void MyRow(GameObject* panel, TournamentRewardUI* reward) {
  GameObject* row = Make(panel, "MyRow", {0, -110}, {600, 170});
  // Filled before the next line, which takes the row's starting picture from entry 1.
  reward->nodeSprites = {"button/yellow", "panel/small"};
  reward->nodeImg = Picture(row, reward->nodeSprites[1]);
  // A four-digit place ("1500th") needs the room of its column, apart from the level's shield.
  reward->myRank = Label(row, "Rank", {-238, 36}, {100, 50}, 32, kMenuInk);
  reward->myLevel = PictureNode(row, "Level", sp::LevelIcon(0), {-152, 36}, {48, 48});
  reward->myAvatar = PictureNode(row, "Avatar", sp::Avatar(0), {-96, 36}, {56, 56});
  reward->myName = Left(Label(row, "Name", {48, 36}, {180, 46}, 30, kMenuInk));
  reward->myScore = Label(row, "Score", {212, 36}, {140, 46}, 32, kMenuInk);
  reward->myScore->alignment = engine::TextAlign::Right;
  GameObject* prize = Make(row, "Prize", {0, -42}, {560, 70});
  Picture(prize, "panel/pill", colors::kMenuPill);
  GameObject* coin = Make(prize, "Coin", {-130, 0}, {240, 64});
  reward->myCoin = CoinAmount(coin, "Amount", {0, 0}, 50, 32, Color::White());
  reward->coinObj = coin;
  // The trophies stand beside the coins, or alone in the middle of the pill (TournamentRewardUI).
  GameObject* trophy = Make(prize, "Trophies", TournamentRewardUI::kTrophyBesideCoins, {240, 64});
  PictureNode(trophy, "TrophyIcon", sp::Icon("trophy"), {-36, 0}, {50, 50});
  reward->myTrophy = Left(Label(trophy, "Trophy", {58, 0}, {120, 50}, 32, Color::Hex(colors::kGold), 1));
  // Icon and number both hang from this object, so moving or hiding it takes the two along.
  reward->trophyObj = trophy;
}

}  // namespace

// The component is added before the panel is filled, because the crown's size is read from it and
// the button is bound to it. The parts that change later are stored in its fields as they are
// made.
GameObject* BuildTournamentResult(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = ScreenObject(scene, parent, UIManager::kTournamentResult);
  auto* result = screen->AddComponent<TournamentResult>();
  GameObject* panel = Popup(screen, "roundResult", {0, 0}, {600, 760});
  engine::Image* crown = PictureNode(panel, "Crown", sp::Icon("crown"), {0, 170}, result->crownSize);
  result->crownRectTran = &crown->transform();
  engine::Text* round = Caption(panel, "Round", "Round1", {0, 20}, {400, 56}, 40, kMenuInk);
  // "Round1" is just the starting key; the localisation component is kept so that the caption can
  // be given another.
  result->roundTmp = LocalisationOf(round);
  result->roundTmp->change = true;
  Caption(panel, "Caption", "score", {0, -50}, {400, 40}, 28, kMenuInk);
  GameObject* well = Make(panel, "ScoreWell", {0, -140}, {460, 120});
  Picture(well, "panel/small", Color::Hex(colors::kInset));
  result->scoreTxt = Label(well, "Score", {0, 0}, {420, 100}, 80, Color::Hex(colors::kRibbon), 2);
  result->scoreTxt->SetText("0");
  engine::Text* note = Caption(panel, "Note", "TmChecking", {0, -219}, {560, 34}, 22, kMenuInk);
  result->noteTmp = LocalisationOf(note);
  result->noteTmp->change = true;
  // Switched off only after its localisation is stored. Its place is reserved: the well ends at y
  // -200 (-140 - 60) and the note begins at -202, above the button.
  note->gameObject()->SetActive(false);
  CaptionButton(panel, "OkBtn", "button/green", {0, -290}, buttons::kPrimary, "ok", "TournamentResult.Ok",
                On(*result, &TournamentResult::Ok));
  return screen;
}

// Stacks the popup from top to bottom: heading, three rows, the player's caption and row, then the
// button. The component comes first, since both row helpers write their references into it.
GameObject* BuildTournamentRewardUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = ScreenObject(scene, parent, UIManager::kTournamentRewardUI);
  auto* reward = screen->AddComponent<TournamentRewardUI>();
  GameObject* panel = Popup(screen, "tournamentReward", {0, 0}, {640, 900});
  Caption(panel, "Ended", "tournamentEnded", {0, 360}, {560, 50}, 32, kMenuInk);
  // The three rows span y 310 down to 54, between the heading's foot at 335 and the player's
  // caption, whose top is at 40.
  for (int i = 0; i < 3; ++i) Top3Row(panel, reward, i);
  Caption(panel, "MyCaption", "myRank", {0, 20}, {400, 40}, 28, kMenuInk);
  MyRow(panel, reward);
  CaptionButton(panel, "OkBtn", "button/green", {0, -330}, buttons::kPrimary, "ok", "TournamentRewardUI.OkBtn",
                On(*reward, &TournamentRewardUI::OkBtn));
  return screen;
}

}  // namespace app
