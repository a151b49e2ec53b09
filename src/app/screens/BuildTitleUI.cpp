#include <string>

#include "app/screens/Builders.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenTable.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/IntroUI.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"
#include "services/BlockPalette.h"

namespace app {
namespace {

using namespace kit;
namespace sp = engine::sprites;
using colors::kMenuDim;
using colors::kMenuGold;
using colors::kMenuPill;
constexpr Color kWhite = Color::White();

// A counter on a dark pill: icon and value.
engine::Text* Counter(GameObject* parent, const std::string& name, Vec2 pos, const std::string& icon,
                      GameObject** group) {
  // The pill is the parent of both the icon and the value and is what the caller receives through
  // group, so hiding that one node hides the whole counter. The group pointer is written without a
  // check and must not be null.
  engine::Image* pill = PictureNode(parent, name, "panel/pill", pos, {250, 70}, kMenuPill);
  PictureNode(pill->gameObject(), "Icon", sp::Icon(icon), {-88, 0}, {60, 60});
  *group = pill->gameObject();
  engine::Text* value = Label(pill->gameObject(), "Value", {25, 0}, {170, 56}, 38, kWhite);
  value->SetText("0");
  return value;
}

// The game's name, drawn like blocks.
void Logo(GameObject* parent, Vec2 at) {
  GameObject* logo = Make(parent, "Logo", at, {640, 360});
  // The number on a block is 1 << (level + 1), so these levels read 4, 32, 256 and 2048.
  const int levels[] = {1, 4, 7, 10};
  for (int i = 0; i < 4; ++i) {
    // Blocks stand at x = -195, -65, 65 and 195, which centres the row and leaves 6 between blocks
    // 124 wide. Odd ones sit 20 higher, giving the zigzag.
    engine::Image* block = PictureNode(logo, "Block" + std::to_string(i), sp::Hex(levels[i]),
                                       {-195.0f + 130 * i, i % 2 ? 78.0f : 58.0f}, {124, 108});
    Label(block->gameObject(), "Value", {}, {110, 70}, 40, palette::BlockTextColor(levels[i]))
        ->SetText(std::to_string(1 << (levels[i] + 1)));
  }
  Label(logo, "Name", {0, -70}, {640, 130}, 104, kWhite, 2)->SetText("VORREL");
  Label(logo, "Number", {0, -160}, {400, 80}, 64, kMenuGold, 2)->SetText("2048");
}

// An entry counts only when it has a build function; a screen that is listed in the table with an
// empty one is treated as absent.
bool HasScreen(ScreenId id) {
  for (const ScreenEntry& entry : ScreenTable())
    if (entry.id == id && entry.build) return true;
  return false;
}

// The title's face. With `title` the live screen; without, its likeness beneath the pop-ups the
// title closes for (they lie over the dimmed title, as those that keep it open do): the same
// pictures and captions in the same places, but no control, counter or handler of its own.
void TitleFace(GameObject* screen, TitleUI* title) {
  const bool live = title != nullptr;
  // The live screen's handler; the likeness's pictures run none.
  auto press = [title](void (TitleUI::*handler)()) { return title ? On(*title, handler) : Action(); };
  // A control of the title: the live button, or its picture alone.
  auto control = [live](GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                        const std::string& handler, Action action) {
    if (live) return ButtonNode(parent, name, sprite, pos, size, handler, std::move(action))->gameObject();
    return PictureNode(parent, name, sprite, pos, size)->gameObject();
  };
  // A round menu button with its caption under it.
  auto menuButton = [&control](GameObject* parent, const std::string& name, Vec2 pos, const std::string& sprite,
                               const std::string& icon, const std::string& key, const std::string& handler,
                               Action action) {
    GameObject* button = control(parent, name, sprite, pos, {150, 150}, handler, std::move(action));
    PictureNode(button, "Icon", sp::Icon(icon), {0, 6}, {86, 86});
    Caption(parent, name + "Caption", key, pos + Vec2{0, -100}, {200, 44}, 28, kWhite, 1);
    return button;
  };

  PictureNode(screen, "Background", "bg", {}, {})->transform().StretchToParent();

  if (live) {
    title->coinTxt = Counter(screen, "CoinObj", {-200, 570}, "coin", &title->coinObj);
    GameObject* more = ButtonNode(title->coinObj, "More", "button/green", {112, 0}, {56, 56}, "TitleUI.Coin",
                                  press(&TitleUI::Coin))
                           ->gameObject();
    PictureNode(more, "Plus", sp::Icon("plus"), {}, {36, 36});
    title->rankTxt = Counter(screen, "RankObj", {200, 570}, "trophy", &title->rankObj);
    title->bestScoreTxt = Counter(screen, "BestScoreObj", {200, 570}, "star", &title->bestScoreObj);
    title->bestScoreObj->SetActive(false);
  }

  Logo(screen, {0, 330});

  // Under the play button lies the third native-ad place (app/NativePlaces.h); the bottom edge
  // is the banner's.
  GameObject* play = control(screen, "PlayBtn", "button/green", {0, 50}, {440, 150}, "TitleUI.Play",
                             press(&TitleUI::Play));
  PictureNode(play, "Icon", sp::Icon("play"), {-140, 4}, {70, 70});
  Caption(play, "Caption", "play", {30, 4}, {260, 90}, 64, kWhite, 2);
  if (live) {
    // The tournament's own button, hidden by every Init; the lobby is reached from the menu row.
    GameObject* tournament = ButtonNode(screen, "TournamentBtn", "button/orange", {0, -200}, {360, 100},
                                        "TitleUI.Tournament", press(&TitleUI::Tournament))
                                 ->gameObject();
    Caption(tournament, "Caption", "tournament", {}, {300, 70}, 40, kWhite, 2);
    title->tournamentBtn = tournament;
  }

  // The button and its caption in one group, which the title hides while it has no daily screen;
  // without one the row's other two buttons stand centred, leaving no empty place.
  const bool hasDaily = HasScreen(ScreenId::Daily);
  const float rowLeft = hasDaily ? 0.0f : -100.0f, rowRight = hasDaily ? 200.0f : 100.0f;
  GameObject* dailyGroup = Make(screen, "Daily", {}, {});
  GameObject* daily = menuButton(dailyGroup, "DailyBtn", {-200, -215}, "button/purple", "gift", "dailyBonus",
                                 "TitleUI.Daily", press(&TitleUI::Daily));
  dailyGroup->SetActive(hasDaily || live);
  if (live) {
    title->dailyBtn = dailyGroup;
    title->dailyPs = PictureNode(daily, "DailyPs", sp::Icon("star"), {56, 56}, {54, 54}, kMenuGold)->gameObject();
  }
  menuButton(screen, "TournamentMenuBtn", {rowLeft, -215}, "button/orange", "trophy", "tournament",
             "TitleUI.Tournament", press(&TitleUI::Tournament));
  menuButton(screen, "RankBtn", {rowRight, -215}, "button/blue", "podium", "ranking", "TitleUI.Rank",
             press(&TitleUI::Rank));
  menuButton(screen, "CoinBtn", {-200, -420}, "button/yellow", "coin", "freeCoins", "TitleUI.Coin",
             press(&TitleUI::Coin));
  menuButton(screen, "RecordBtn", {0, -420}, "button/red", "star", "records", "TitleUI.Record",
             press(&TitleUI::Record));
  menuButton(screen, "SettingBtn", {200, -420}, "button/grey", "gear", "settings", "TitleUI.Setting",
             press(&TitleUI::Setting));
  if (!live) return;

  GameObject* support = ButtonNode(screen, "SupportBtn", "panel/pill", {-220, 495}, {230, 60}, "TitleUI.CS",
                                   press(&TitleUI::CS))
                            ->gameObject();
  support->GetComponent<engine::Image>()->color = kMenuPill;
  Caption(support, "Caption", "support", {}, {200, 50}, 28, kWhite);
  GameObject* link = ButtonNode(screen, "LinkBtn", "button/blue", {220, 495}, {230, 60}, "TitleUI.Link",
                                press(&TitleUI::Link))
                         ->gameObject();
  Caption(link, "Caption", "link", {}, {200, 50}, 28, kWhite);
  link->SetActive(false);
  title->linkBtn = link;

  engine::Image* loading = PictureNode(screen, "Loading", "", {}, {}, kMenuDim, true);
  loading->transform().StretchToParent();
  Caption(loading->gameObject(), "Caption", "loading", {}, {500, 80}, 44, kWhite);
  loading->gameObject()->SetActive(false);
  title->loading = loading->gameObject();
}

}  // namespace

GameObject* BuildTitleUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = ScreenObject(scene, parent, UIManager::kTitleUI);
  TitleFace(screen, screen->AddComponent<TitleUI>());
  return screen;
}

GameObject* BuildTitleLikeness(GameObject* parent) {
  GameObject* likeness = Make(parent, "TitleLikeness", {}, {});
  likeness->transform().StretchToParent();
  TitleFace(likeness, nullptr);
  return likeness;
}

// The cover over everything while the app logs in.
GameObject* BuildIntroUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = ScreenObject(scene, parent, UIManager::kIntroUI);
  screen->AddComponent<IntroUI>();
  PictureNode(screen, "Background", "bg", {}, {}, kWhite, true)->transform().StretchToParent();
  Logo(screen, {0, 160});
  Caption(screen, "Loading", "loading", {0, -360}, {500, 70}, 40, kWhite, 1);
  return screen;
}

}  // namespace app
