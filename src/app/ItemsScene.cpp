#include "app/ItemsScene.h"

#include <string>

#include "app/SceneValues.h"
#include "board/GameManager.h"
#include "board/HammerSwing.h"
#include "board/ItemScreens.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "services/TmpLocalization.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace v = values;

GameObject* Make(engine::Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* o = s.CreateObject(name, parent);
  o->transform().SetAnchoredPosition(pos);
  o->transform().SetSizeDelta(size);
  return o;
}

engine::Image* Picture(engine::Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                       const std::string& sprite, bool touches = false) {
  auto* img = Make(s, name, parent, pos, size)->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->raycastTarget = touches;
  return img;
}

// A label localised by `key`; `english` stands in while no localisation table is loaded.
GameObject* Caption(engine::Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                    float fontSize, const std::string& key, const std::string& english) {
  GameObject* o = Make(s, name, parent, pos, size);
  auto* t = o->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->materialStyle = 1;
  t->SetText(english);
  o->AddComponent<TmpLocalization>()->key = key;
  return o;
}

engine::Button* MakeButton(engine::Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                           const std::string& sprite, const std::string& key, const std::string& english) {
  GameObject* o = Make(s, name, parent, pos, size);
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = sprite;
  auto* b = o->AddComponent<engine::Button>();
  Caption(s, "Label", o, {}, size, 34, key, english);
  return b;
}

// The hammer: the view's own transform is placed on the block and mirrored; the picture (head up
// and to the right, handle down to the left) pivots at its handle's end, left of the block, so
// turning it clockwise brings the head down onto the block.
void BuildHammer(engine::Scene& s, GameObject* canvas) {
  GameObject* root = s.CreateObject("HammerSwing", canvas);
  root->transform().StretchToParent();
  auto* swing = root->AddComponent<HammerSwing>();
  GameObject* view = Make(s, "Hammer", root, {}, {10, 10});
  GameObject* head = Make(s, "Head", view, {-140, -10}, {150, 150});
  head->transform().SetPivot({0.1f, 0.1f});
  Picture(s, "Picture", head, {}, {150, 150}, "icon/hammer");
  swing->hammer = view;
  swing->head = &head->transform();
  view->SetActive(false);
}

void BuildTutorial(engine::Scene& s, GameObject* canvas, GameManager* gm) {
  GameObject* root = Make(s, "Tutorial", canvas, {}, {720, 1280});
  // The markers' anchored positions are in the board's grid, with (0, 0) at the board's centre.
  GameObject* targets = Make(s, "Targets", root, v::kBoardCentre, {10, 10});
  for (int i = 0; i < 5; ++i) {
    engine::Image* marker =
        Picture(s, "Target" + std::to_string(i), targets, {}, v::kCellPictureSize, "hex/ghost");
    gm->targetRectTrans.push_back(&marker->transform());
    gm->targetImages.push_back(marker);
  }
  Caption(s, "Aim", root, {0, 530}, {640, 60}, 32, "tutorialAim", "Drag to aim and release to shoot!");
  engine::Button* skip = MakeButton(s, "SkipBtn", root, {255, 600}, {180, 70}, "button/grey", "skip", "Skip");
  skip->onClick.AddListener([gm] { gm->SkipBtn(); });
  gm->skipBtn = skip->gameObject();

  // The praise: a star and a big caption above the info panel, clear of the merged block.
  GameObject* praise = Make(s, "GoodJob", root, {0, 140}, {560, 110});
  Picture(s, "Star", praise, {-240, 0}, {80, 80}, "icon/star");
  Caption(s, "Label", praise, {40, 0}, {460, 100}, 56, "goodJob", "Great shot!");
  gm->goodjob = praise;
  praise->SetActive(false);

  // The info panel: it takes every touch while shown, so nothing is aimed through it.
  GameObject* info = Make(s, "TutorialInfo", root, {0, -170}, {620, 380});
  auto* panel = info->AddComponent<engine::Image>();
  panel->sprite = "panel";
  panel->SetColor(engine::Color::Hex(0x2A2F45, 0.94f));
  gm->g_tutorialInfo = info;
  gm->tutorialInfo1 = Caption(s, "Info1", info, {0, 70}, {560, 160}, 34, "tutorialMerge",
                              "Match the same numbers to merge them\ninto a bigger number!");
  gm->tutorialInfo1->SetActive(false);
  gm->tutorialInfo2 =
      Caption(s, "Info2", info, {0, 70}, {560, 160}, 36, "tutorialDone", "Well done!\nNow try the real game.");
  engine::Button* start = MakeButton(s, "StartBtn", info, {0, -100}, {260, 90}, "button/green", "start", "Start");
  start->onClick.AddListener([gm] { gm->TutorialBtn(); });
  info->SetActive(false);

  gm->tutorial = root;
  root->SetActive(false);
}

}  // namespace

void BuildItemsScene(engine::Scene& s, GameObject* canvas) {
  GameObject* game = s.FindObject("Game");
  GameManager* gm = game ? game->GetComponent<GameManager>() : nullptr;
  s.CreateObject("ItemScreens")->AddComponent<ItemScreens>();
  BuildHammer(s, canvas);
  if (gm) BuildTutorial(s, canvas, gm);
}

}  // namespace app
