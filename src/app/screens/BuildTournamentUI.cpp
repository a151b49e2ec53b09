// The tournament's lobby and its help panel.
#include <string>

#include "app/screens/Builders.h"
#include "app/screens/ScreenKit.h"
#include "screens/online/TournamentNode.h"
#include "screens/online/TournamentUI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprites.h"
#include "screens/UIManager.h"
#include "services/TmpLocalization.h"

namespace app {
namespace {

using namespace kit;
namespace sp = engine::sprites;
using colors::kMenuInk;
using colors::kMenuPill;

// One row per place of the lobby's read (its top 100).
constexpr int kRows = 100;
constexpr Vec2 kPanelSize{680, 1172};
constexpr float kPanelY = 16;
// Centred at kListY = -170, the list reaches from 65 down to -405. The player's row above ends at
// 86 and the buttons below start at -448, so there is little room to grow.
constexpr Vec2 kListSize{610, 470};
constexpr float kListY = -170;
// This is the distance from one row to the next, not the height drawn: a row is 8 less, 72, and
// the rest is the gap.
constexpr float kRowHeight = 80;
// The row is 24 narrower than the list, which leaves 12 on either side.
constexpr float kRowWidth = 586;
// The weakest round's score, on the round's dark well (5 : 1 there).
constexpr unsigned kLowColor = 0xFF7A7A;
// The first three places wear gold, silver and bronze behind the place number.
constexpr unsigned kMedals[] = {0xF2B824, 0xA9B4C2, 0xC9814A};

// Creates the label as Label does and then aligns it left; the default style of 0 is the plain one
// used for dark ink on light rows.
engine::Text* LeftLabel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, Color color,
                        int style = 0) {
  engine::Text* t = Label(parent, name, pos, size, fontSize, color, style);
  t->alignment = engine::TextAlign::Left;
  return t;
}

// Builds one list row with its component and leaves it hidden. The component receives the level,
// avatar, name and score, while the place number is fixed here, so rows must be filled in list
// order for the number to be right.
void Row(GameObject* content, int index) {
  // The anchor is the top centre of the content, so offsets are negative and do not depend on the
  // content's height. Index 0 lies at -4, index 1 at -84 and index 99 at -7924.
  GameObject* o = Anchored(content, "TournamentNode" + std::to_string(index), {0.5f, 1},
                           {0, -kRowHeight * static_cast<float>(index) - 4}, {kRowWidth, kRowHeight - 8});
  Picture(o, "panel/small", Color::Hex(colors::kPanel));
  auto* node = o->AddComponent<TournamentNode>();
  // The place is the row's place in the list: drawn once, never filled.
  Color placeInk = kMenuInk;
  // The bound keeps the index inside kMedals. White ink goes with the coloured medal; the other
  // places keep the menu ink on the bare row.
  if (index < 3) {
    PictureNode(o, "Medal", "panel/pill", {-246, 0}, {72, 48}, Color::Hex(kMedals[index]));
    placeInk = Color::White();
  }
  // The label is created after the medal and in the same place, so the number belongs on top of
  // it.
  engine::Text* place = Label(o, "Place", {-246, 0}, {68, 44}, 28, placeInk, index < 3 ? 2 : 0);
  place->SetText(std::to_string(index + 1));
  node->levelImg = PictureNode(o, "Level", sp::LevelIcon(0), {-178, 0}, {56, 56});
  node->avatarImg = PictureNode(o, "Avatar", sp::Avatar(0), {-116, 0}, {60, 60});
  node->nameTxt = LeftLabel(o, "Name", {18, 0}, {190, 44}, 28, kMenuInk);
  node->scoreTxt = Label(o, "Score", {200, 0}, {150, 44}, 30, kMenuInk);
  node->scoreTxt->alignment = engine::TextAlign::Right;
  o->SetActive(false);
}

// The player: avatar (opens the avatar screen), level icon, name; the coin total (opens the free
// coins).
void Profile(GameObject* panel, TournamentUI* lobby) {
  GameObject* row = Make(panel, "Profile", {0, 470}, {620, 110});
  Picture(row, "panel/small", Color::Hex(colors::kInset));
  engine::Button* avatar = ButtonNode(row, "AvatarBtn", sp::Avatar(0), {-250, 0}, {92, 92}, "TournamentUI.SelectAvatar",
                                      On(*lobby, &TournamentUI::SelectAvatar));
  lobby->myAvatarImg = avatar->gameObject()->GetComponent<engine::Image>();
  lobby->myLevelImg = PictureNode(row, "Level", sp::LevelIcon(0), {-162, 0}, {68, 68});
  lobby->myNameTxt = LeftLabel(row, "Name", {-26, 0}, {190, 50}, 32, kMenuInk);
  engine::Button* coin = ButtonNode(row, "CoinBtn", "panel/pill", {190, 0}, {220, 70}, "TournamentUI.Coin",
                                    On(*lobby, &TournamentUI::Coin));
  coin->gameObject()->GetComponent<engine::Image>()->color = kMenuPill;
  lobby->coinTxt = CoinAmount(coin->gameObject(), "Coin", {-14, 0}, 48, 30, Color::White());
  PictureNode(coin->gameObject(), "Plus", sp::Icon("plus"), {84, 0}, {40, 40});
}

// "Next tournament in" and the hours, minutes and seconds left.
void Countdown(GameObject* panel, TournamentUI* lobby) {
  GameObject* row = Make(panel, "Countdown", {0, 372}, {620, 64});
  PictureNode(row, "Clock", sp::Icon("clock"), {-280, 0}, {48, 48});
  Caption(row, "Caption", "nextTournament", {-120, 0}, {270, 48}, 28, kMenuInk)->alignment = engine::TextAlign::Left;
  GameObject* clock = Make(row, "Time", {170, 0}, {250, 60});
  Picture(clock, "panel/pill", kMenuPill);
  // Addresses of the component's fields, in the same order as the names, so the loop can create
  // each label and store it in the right field.
  engine::Text** texts[] = {&lobby->hourTxt, &lobby->minuteTxt, &lobby->secondTxt};
  const char* names[] = {"Hour", "Minute", "Second"};
  // The three numbers stand at x = -72, 0 and 72.
  for (int i = 0; i < 3; ++i) {
    *texts[i] = Label(clock, names[i], {-72.0f + 72.0f * static_cast<float>(i), 1}, {62, 46}, 32, Color::Hex(colors::kGold), 1);
    (*texts[i])->SetText("00");
  }
  // Two colons go midway between the numbers, at x = -36 and 36. They are not stored, since they
  // never need a new text from the component.
  for (int i = 0; i < 2; ++i)
    Label(clock, std::string("Colon") + std::to_string(i), {-36.0f + 72.0f * static_cast<float>(i), 3}, {14, 44}, 30,
          Color::Hex(colors::kGold), 1)
        ->SetText(":");
}

// The three round bests, each on a dark well under its round's name.
void Rounds(GameObject* panel, TournamentUI* lobby) {
  // The order of the fields decides which round each one shows: entry 0 is drawn under the
  // "Round1" caption.
  engine::Text** texts[] = {&lobby->score1Txt, &lobby->score2Txt, &lobby->score3Txt};
  for (int i = 0; i < 3; ++i) {
    // Gives -206, 0 and 206. With wells' parents 196 wide, 10 remains between neighbours.
    const float x = -206.0f + 206.0f * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    GameObject* round = Make(panel, "Round" + n, {x, 256}, {196, 130});
    // "Round" plus the number is also the localisation key, the same "Round1" form the result
    // screen uses, so it must not be changed like a mere node name.
    Caption(round, "Caption", "Round" + n, {0, 38}, {180, 40}, 26, kMenuInk);
    GameObject* well = Make(round, "Well", {0, -20}, {190, 72});
    Picture(well, "panel/pill", kMenuPill);
    *texts[i] = Label(well, "Score", {0, 1}, {170, 54}, 34, Color::White(), 1);
    (*texts[i])->SetText("-");
  }
  // Both colours go to the component, which needs the normal one as well to undo the highlight
  // when another round becomes the weakest.
  lobby->lowColor = Color::Hex(kLowColor);
  lobby->scoreColor = Color::White();
}

// The player's place and total in the current tournament.
void MyRow(GameObject* panel, TournamentUI* lobby) {
  GameObject* mine = Make(panel, "MyRank", {0, 132}, {620, 92});
  Picture(mine, "panel/small", Color::Hex(colors::kRibbon));
  engine::Text* caption = Caption(mine, "Caption", "myRank", {-176, 0}, {220, 44}, 28, Color::White(), 2);
  caption->alignment = engine::TextAlign::Left;
  lobby->myRankTxt = Label(mine, "Rank", {20, 0}, {140, 56}, 36, Color::White(), 2);
  lobby->myScoreTxt = Label(mine, "Score", {190, 0}, {190, 56}, 36, Color::White(), 2);
  lobby->myScoreTxt->alignment = engine::TextAlign::Right;
  lobby->myRankTxt->SetText("-");
  lobby->myScoreTxt->SetText("-");
}

// Creates all the rows once at build time, so showing a ranking means filling and switching on
// existing nodes. The "noRank" text hangs on the well and not on the content, which keeps it out
// of the scrolled rows.
void List(GameObject* panel, TournamentUI* lobby) {
  const ScrollList list = MakeScrollList(panel, {0, kListY}, kListSize);
  lobby->scroll = list.scroll;
  lobby->content = list.content;
  // The component gets the same step that Row uses for its offsets. If the two differed, positions
  // worked out from rowHeight would no longer match the rows.
  lobby->rowHeight = kRowHeight;
  for (int i = 0; i < kRows; ++i) Row(list.content, i);
  lobby->emptyTxt = Caption(list.well, "Empty", "noRank", {}, {520, 60}, 32, kMenuInk)->gameObject();
}

// Play (the next unplayed round) and, in its place once all three are played, the retry of the
// weakest round after a rewarded ad, labelled with that round ("3R").
void Buttons(GameObject* panel, TournamentUI* lobby) {
  IconButton(panel, "HelpBtn", "info", {-256, -500}, {92, 92}, "TournamentUI.Help", On(*lobby, &TournamentUI::Help));
  lobby->playBtn = CaptionButton(panel, "PlayBtn", "button/green", {30, -500}, {400, 104}, "play", "TournamentUI.Play",
                                 On(*lobby, &TournamentUI::Play), "play")
                       ->gameObject();
  engine::Button* retry = ButtonNode(panel, "RetryBtn", "button/purple", {30, -500}, {400, 104}, "TournamentUI.Retry",
                                     On(*lobby, &TournamentUI::Retry));
  GameObject* r = retry->gameObject();
  PictureNode(r, "Icon", sp::Icon("ad"), {-140, 3}, {58, 58});
  Caption(r, "Text", "retry", {-10, 3}, {180, 70}, 36, Color::White(), 2)->wordWrap = false;
  lobby->retryTxt = Label(r, "Round", {128, 3}, {90, 64}, 38, Color::Hex(colors::kGold), 2);
  lobby->retryTxt->SetText("3R");
  r->SetActive(false);
  lobby->retryBtn = r;
  engine::Text* note = Caption(panel, "Note", "TmPracticeOnly", {0, -427}, {600, 36}, 22, kMenuInk);
  lobby->noteTmp = LocalisationOf(note);
  lobby->noteTmp->change = true;
  note->gameObject()->SetActive(false);
}

}  // namespace

GameObject* BuildTournamentUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = ScreenObject(scene, parent, UIManager::kTournamentUI);
  auto* lobby = screen->AddComponent<TournamentUI>();
  GameObject* panel =
      MenuPopup(screen, kPanelSize, "tournament", "TournamentUI.Home", On(*lobby, &TournamentUI::Home));
  // Its foot stays clear of the banner's strip along the bottom edge (app/AdView.h).
  panel->transform().SetAnchoredPosition({0, kPanelY});
  Profile(panel, lobby);
  Countdown(panel, lobby);
  Rounds(panel, lobby);
  MyRow(panel, lobby);
  List(panel, lobby);
  Buttons(panel, lobby);
  return screen;
}

// The help panel: how a tournament is played, and the one button back to the lobby.
GameObject* BuildHelpUI(engine::Scene& scene, GameObject* parent, const UIManager& built) {
  // The lobby, built just before it, runs its button.
  TournamentUI& lobby = PartOf<TournamentUI>(built.Screen(ScreenId::Tournament));
  GameObject* screen = ScreenObject(scene, parent, UIManager::kHelpUI);
  GameObject* panel = MenuPopup(screen, {660, 720}, "help", "TournamentUI.HelpOk", On(lobby, &TournamentUI::HelpOk));
  PictureNode(panel, "Icon", sp::Icon("trophy"), {0, 220}, {110, 110});
  // Wrapped at a size that reads rather than shrunk to fit on one line.
  Caption(panel, "Info", "tournamentHelp", {0, 10}, {570, 280}, 32, kMenuInk)->fontSizeMin = 28;
  CaptionButton(panel, "OkBtn", "button/green", {0, -250}, buttons::kPrimary, "ok", "TournamentUI.HelpOk",
                On(lobby, &TournamentUI::HelpOk));
  return screen;
}

}  // namespace app
