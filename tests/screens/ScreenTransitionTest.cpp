// Opening and closing looks: the screen stack and the screen's activity change at once, the panel
// rises into its place and the backdrop fades in, a closed screen's backdrop fades out; a held
// button is drawn smaller.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Builds one closed screen under a canvas, with a black backdrop at alpha 0.7 and a panel at
// kPlace, and drives it through UIExtension::ActivateUI and DeactivateUI. The tests check the
// stack and activeSelf before the clock moves, then advance the runner by a few ticks to catch the
// look midway, or by the whole transition to see where it settles. Closing is followed on a
// separate ScreenFade object under the canvas, since the screen itself is already off by then. The
// button test at the end shares none of this and builds its own runner.
struct Transition : ::testing::Test {
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Scene& scene = runner.scene();
    canvas = scene.CreateObject("Canvas");
    ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
    screen = scene.CreateObject("PauseUI", canvas);
    dim = scene.CreateObject("Dim", screen)->AddComponent<engine::Image>();
    dim->color = {0, 0, 0, 0.7f};
    panel = scene.CreateObject("Panel", screen);
    panel->transform().SetAnchoredPosition(kPlace);
    screen->SetActive(false);
    runner.Boot();
  }

  // Looked up afresh by name at each call, and the result can be null, so check it before
  // following the pointer.
  GameObject* Fader() const { return canvas->Find("ScreenFade"); }

  static constexpr Vec2 kPlace{0, 30};
  engine::HeadlessRunner runner;
  GameObject* canvas = nullptr;
  UIManager* ui = nullptr;
  GameObject* screen = nullptr;
  GameObject* panel = nullptr;
  engine::Image* dim = nullptr;
};

TEST_F(Transition, OpeningChangesTheStackAtOnceAndTheLookOverAFifthOfASecond) {
  UIExtension::ActivateUI(screen);
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_EQ(ui->Peek(), "PauseUI");
  EXPECT_FLOAT_EQ(panel->transform().anchoredPosition().y, kPlace.y - UIExtension::kOpenDrop);
  EXPECT_FLOAT_EQ(dim->color.a, 0);

  // Five ticks have to fall inside the transition: the strict bounds fail both when nothing has
  // moved yet and when the panel has already arrived.
  runner.Tick(5);
  const float y = panel->transform().anchoredPosition().y;
  EXPECT_GT(y, kPlace.y - UIExtension::kOpenDrop);
  EXPECT_LT(y, kPlace.y);
  EXPECT_GT(dim->color.a, 0);
  EXPECT_LT(dim->color.a, 0.7f);

  runner.RunSeconds(UIExtension::kTransitionSeconds);
  // An exact comparison, so the last step has to land on the place itself and not merely near it.
  EXPECT_EQ(panel->transform().anchoredPosition(), kPlace);
  EXPECT_FLOAT_EQ(dim->color.a, 0.7f);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1) << "the panel moves, it never scales";
}

TEST_F(Transition, APanelPlacedAsTheScreenOpensRisesToThatPlace) {
  UIExtension::ActivateUI(screen);
  // The move comes after ActivateUI with no tick between, so the resting place has to be picked up
  // later than the opening call. If it were fixed at the opening, the panel would end at y 30
  // instead of -27.
  panel->transform().SetAnchoredPosition({0, -27});  // as an Init that places its pop-up
  runner.RunSeconds(UIExtension::kTransitionSeconds + 0.05f);
  EXPECT_EQ(panel->transform().anchoredPosition(), (Vec2{0, -27}));
}

TEST_F(Transition, ClosingMidwayOrReopeningLeavesThePanelInPlace) {
  UIExtension::ActivateUI(screen);
  runner.Tick(3);
  UIExtension::DeactivateUI(screen);
  // Closing puts panel and backdrop back to their resting values at once. A half-risen y or
  // half-faded alpha left behind could be taken for the resting value at the next opening.
  EXPECT_EQ(panel->transform().anchoredPosition(), kPlace);
  EXPECT_FLOAT_EQ(dim->color.a, 0.7f);
  UIExtension::ActivateUI(screen);
  runner.Tick(3);
  // Opened again while still rising: the second start must not count the lowered position as the
  // place to rise to.
  UIExtension::ActivateUI(screen);
  runner.RunSeconds(UIExtension::kTransitionSeconds + 0.05f);
  EXPECT_EQ(panel->transform().anchoredPosition(), kPlace);
}

TEST_F(Transition, ClosingLeavesAFadingVeilThatTakesNoTouches) {
  UIExtension::ActivateUI(screen);
  runner.RunSeconds(0.3f);
  UIExtension::DeactivateUI(screen);
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_EQ(ui->Peek(), "");
  ASSERT_NE(Fader(), nullptr);
  const auto* veil = Fader()->GetComponent<engine::Image>();
  EXPECT_FALSE(veil->raycastTarget);
  // The veil takes over at the alpha the backdrop had, so the picture does not jump in the frame
  // where the screen goes off.
  EXPECT_FLOAT_EQ(veil->color.a, 0.7f);
  runner.Tick(4);
  EXPECT_LT(veil->color.a, 0.7f);
  runner.RunSeconds(UIExtension::kTransitionSeconds);
  // The used veil is switched off but still found under the canvas, so it is not destroyed.
  EXPECT_FALSE(Fader()->activeSelf());
}

TEST(ButtonPress, AHeldButtonIsDrawnSmallerAndLetGoRestoresIt) {
  engine::HeadlessRunner runner;
  GameObject* o = runner.scene().CreateObject("Button");
  o->transform().SetLocalScale(1.5f);
  auto* button = o->AddComponent<engine::Button>();
  runner.Boot();
  engine::PointerEventData press;
  button->OnPointerDown(press);
  // The pressed factor multiplies the button's own scale of 1.5; a start scale of 1 would not show
  // the difference.
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.5f * engine::Button::kPressedScale);
  button->OnPointerUp(press);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.5f);
  button->OnPointerDown(press);
  // No OnPointerUp follows here, so hiding the button has to undo the shrink itself, or it would
  // come back small.
  o->SetActive(false);  // hidden mid-press
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.5f);
}

}  // namespace
