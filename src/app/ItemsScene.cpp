#include "app/ItemsScene.h"

#include <string>

#include "app/Controls.h"
#include "app/SceneValues.h"
#include "app/screens/ScreenKit.h"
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

// A label localised by `key`; `english` stands in while no localisation table is loaded.
GameObject* Caption(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, float fontSize,
                    const std::string& key, const std::string& english) {
  GameObject* o = kit::Make(parent, name, pos, size);
  auto* t = o->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->materialStyle = 1;
  t->SetText(english);
  o->AddComponent<TmpLocalization>()->key = key;
  return o;
}

// The label's shadow style, kept when the label is localised.
engine::Text* Styled(GameObject* label, int style) {
  auto* text = label->GetComponent<engine::Text>();
  text->materialStyle = style;
  if (auto* loc = label->GetComponent<TmpLocalization>()) loc->style = static_cast<TmpFontStyle>(style);
  return text;
}

// A lesson button bound to `handler`, with its caption outlined, sized by the button's height as
// the screens' buttons are and kept clear of the button's edges.
engine::Button* LessonButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                             const std::string& sprite, const std::string& key, const std::string& english,
                             const std::string& handler, kit::Action action) {
  GameObject* o = kit::Make(parent, name, pos, size);
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = sprite;
  engine::Button* b = BindButton(o, handler, std::move(action));
  GameObject* label = Caption("Label", o, {0, 3}, {size.x - 48, size.y * 0.7f},
                              size.y * kit::buttons::kCaptionPerHeight, key, english);
  engine::Text* text = Styled(label, 2);
  text->wordWrap = false;
  text->autoSize = true;
  text->fontSizeMin = text->fontSize * 0.5f;
  return b;
}

// The hammer: the view's own transform is placed on the block and mirrored; the picture (head up
// and to the right, handle down to the left) pivots at its handle's end, left of the block, so
// turning it clockwise brings the head down onto the block.
void BuildHammer(engine::Scene& s, GameObject* canvas) {
  GameObject* root = s.CreateObject("HammerSwing", canvas);
  root->transform().StretchToParent();
  // Over the screens' layer: the item panel hangs over the board's top row, where a swing at a
  // top block raises the head (the ads stay above it).
  auto* order = root->AddComponent<engine::Canvas>();
  order->overrideSorting = true;
  order->sortingOrder = 11;
  auto* swing = root->AddComponent<HammerSwing>();
  GameObject* view = kit::Make(root, "Hammer", {}, {10, 10});
  // The handle's end 100 left of the block keeps it inside the board's frame over the outer
  // columns; the head (at 0.65 of the picture from the pivot) still strikes the block's middle.
  GameObject* head = kit::Make(view, "Head", {-100, -8}, {120, 120});
  head->transform().SetPivot({0.1f, 0.1f});
  kit::PictureNode(head, "Picture", "icon/hammer", {}, {120, 120})->smoothTurn = true;
  swing->hammer = view;
  swing->head = &head->transform();
  view->SetActive(false);
}

void BuildTutorial(engine::Scene& s, GameObject* canvas, GameManager* gm) {
  GameObject* root = kit::Make(canvas, "Tutorial", {}, {720, 1280});
  // The markers' anchored positions are in the board's grid, with (0, 0) at the board's centre
  // (the play area's lift included).
  GameObject* targets = kit::Make(root, "Targets", v::kBoardCentre + engine::Vec2{0, v::kPlayAreaLift}, {10, 10});
  for (int i = 0; i < 5; ++i) {
    engine::Image* marker =
        kit::PictureNode(targets, "Target" + std::to_string(i), "hex/ghost", {}, v::kCellPictureSize);
    gm->targetRectTrans.push_back(&marker->transform());
    gm->targetImages.push_back(marker);
  }
  Caption("Aim", root, {0, 530}, {640, 60}, 32, "tutorialAim", "Drag to aim and release to shoot!");
  engine::Button* skip = LessonButton("SkipBtn", root, {255, 600}, {180, 70}, "button/grey", "skip", "Skip",
                                      "GameManager.SkipBtn", [gm] { gm->SkipBtn(); });
  gm->skipBtn = skip->gameObject();

  // The praise above the info panel, clear of the merged block: a big caption on a badge with a
  // star at each end, so the stars stay by the caption in either language.
  GameObject* praise = kit::Make(root, "GoodJob", {0, 140}, {480, 100});
  kit::Picture(praise, "panel/pill", engine::Color::Hex(kit::colors::kHudPill, 0.9f));
  kit::PictureNode(praise, "Star", "icon/star", {-188, 2}, {68, 68});
  kit::PictureNode(praise, "Star2", "icon/star", {188, 2}, {68, 68});
  engine::Text* cheer = Styled(Caption("Label", praise, {0, 2}, {300, 84}, 50, "goodJob", "Great shot!"), 2);
  cheer->autoSize = true;
  cheer->fontSizeMin = 25;
  gm->goodjob = praise;
  praise->SetActive(false);

  // The info panel: it takes every touch while shown, so nothing is aimed through it.
  GameObject* info = kit::Make(root, "TutorialInfo", {0, -170}, {620, 380});
  auto* panel = info->AddComponent<engine::Image>();
  // The screens' panel, with their ink.
  panel->sprite = "panel";
  panel->SetColor(engine::Color::Hex(kit::colors::kPanel));
  gm->g_tutorialInfo = info;
  gm->tutorialInfo1 = Caption("Info1", info, {0, 70}, {560, 160}, 34, "tutorialMerge",
                              "Match the same numbers to merge them\ninto a bigger number!");
  gm->tutorialInfo1->SetActive(false);
  gm->tutorialInfo2 =
      Caption("Info2", info, {0, 70}, {560, 160}, 36, "tutorialDone", "Well done!\nNow try the real game.");
  for (GameObject* line : {gm->tutorialInfo1, gm->tutorialInfo2}) Styled(line, 0)->color = kit::colors::kMenuInk;
  LessonButton("StartBtn", info, {0, -100}, {260, 90}, "button/green", "start", "Start", "GameManager.TutorialBtn",
               [gm] { gm->TutorialBtn(); });
  info->SetActive(false);

  gm->tutorial = root;
  root->SetActive(false);
}

}  // namespace

void BuildItemsScene(engine::Scene& s, GameObject* canvas, GameManager& game) {
  s.CreateObject("ItemScreens")->AddComponent<ItemScreens>();
  BuildHammer(s, canvas);
  BuildTutorial(s, canvas, &game);
}

}  // namespace app
