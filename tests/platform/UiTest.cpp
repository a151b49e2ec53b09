// Touches through the event system to buttons, toggles and handlers; bars and toggle groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HeadlessRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace engine;

namespace {

struct UiFixture : ::testing::Test {
  HeadlessRunner runner;
  Scene& scene = runner.scene();
  GameObject* canvas = nullptr;

  void SetUp() override {
    canvas = scene.CreateObject("Canvas");
    canvas->transform().StretchToParent();
  }

  // A 100 x 100 picture at `pos` under `parent` (the canvas by default).
  GameObject* MakeImage(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent ? parent : canvas);
    o->transform().SetAnchoredPosition(pos);
    o->transform().SetSizeDelta({100, 100});
    o->AddComponent<Image>();
    return o;
  }

  Button* MakeButton(const std::string& name, Vec2 pos, int* clicks, GameObject* parent = nullptr) {
    auto* button = MakeImage(name, pos, parent)->AddComponent<Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
};

TEST_F(UiFixture, ClickReachesOnlyTheTopMostButton) {
  int under = 0, over = 0;
  MakeButton("under", {0, 0}, &under);
  MakeButton("over", {30, 0}, &over);  // the later sibling overlaps the right part of "under"
  runner.Boot();
  runner.TapCanvas({20, 0});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  runner.TapCanvas({-40, 0});  // only "under" is there
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);
}

TEST_F(UiFixture, HigherCanvasSortOrderWinsOverHierarchyOrder) {
  int popup = 0, hud = 0;
  GameObject* layer = scene.CreateObject("Popup", canvas);
  layer->transform().StretchToParent();
  auto* sort = layer->AddComponent<Canvas>();
  sort->overrideSorting = true;
  sort->sortingOrder = 5;
  MakeButton("popup", {0, 0}, &popup, layer);
  MakeButton("hud", {0, 0}, &hud);  // later in the hierarchy, but on the lower order
  runner.Boot();
  runner.TapCanvas({0, 0});
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(hud, 0);
  sort->sortingOrder = -1;
  runner.TapCanvas({0, 0});
  EXPECT_EQ(hud, 1);
}

TEST_F(UiFixture, HiddenInactiveOrNonInteractableButtonsDoNothing) {
  struct Case {
    const char* what;
    void (*spoil)(Button&);
  };
  const Case cases[] = {
      {"object inactive", [](Button& b) { b.gameObject()->SetActive(false); }},
      {"parent inactive", [](Button& b) { b.gameObject()->parent()->SetActive(false); }},
      {"button disabled", [](Button& b) { b.SetEnabled(false); }},
      {"not interactable", [](Button& b) { b.interactable = false; }},
  };
  for (const Case& c : cases) {
    HeadlessRunner r;
    Scene& s = r.scene();
    GameObject* panel = s.CreateObject("panel");
    panel->transform().StretchToParent();
    GameObject* o = s.CreateObject("b", panel);
    o->AddComponent<Image>();
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    r.Boot();
    c.spoil(*button);
    r.TapCanvas({0, 0});
    button->Click();
    EXPECT_EQ(clicks, 0) << c.what;
  }
}

TEST_F(UiFixture, NonInteractableButtonStillShieldsWhatIsBelow) {
  int below = 0, dead = 0;
  MakeButton("below", {0, 0}, &below);
  MakeButton("dead", {0, 0}, &dead)->interactable = false;
  runner.Boot();
  runner.TapCanvas({0, 0});
  EXPECT_EQ(below + dead, 0);
}

TEST_F(UiFixture, PressThatLeavesTheButtonBeforeReleaseIsNoClick) {
  int clicks = 0, ups = 0;
  Button* button = MakeButton("b", {0, 0}, &clicks);
  button->onUp.AddListener([&] { ++ups; });
  runner.Boot();
  runner.PressCanvas({0, 0});
  EXPECT_TRUE(button->pressed());
  runner.MoveCanvas({300, 300});
  runner.ReleaseCanvas({300, 300});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(button->pressed());
  // Leaving and coming back before the release still clicks.
  runner.PressCanvas({0, 0});
  runner.MoveCanvas({300, 0});
  runner.MoveCanvas({10, 0});
  runner.ReleaseCanvas({10, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, PressStartedOutsideAndReleasedOverAButtonIsNoClick) {
  int clicks = 0;
  MakeButton("b", {0, 0}, &clicks);
  runner.Boot();
  runner.PressCanvas({300, 0});
  runner.MoveCanvas({0, 0});
  runner.ReleaseCanvas({0, 0});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, RectMaskHidesTheClippedPartOfItsChildren) {
  int clicks = 0;
  GameObject* viewport = MakeImage("viewport", {0, 0});
  viewport->GetComponent<Image>()->raycastTarget = false;
  viewport->AddComponent<RectMask>();
  MakeButton("half out", {60, 0}, &clicks, viewport);  // spans x 10..110, the mask ends at 50
  runner.Boot();
  runner.TapCanvas({80, 0});
  EXPECT_EQ(clicks, 0);
  runner.TapCanvas({30, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, PointerOverGameObjectOnlyForTouchesBeginningOverAReceivingImage) {
  MakeImage("panel", {0, 0});
  MakeImage("deco", {300, 0})->GetComponent<Image>()->raycastTarget = false;
  runner.Boot();
  EventSystem& events = scene.events();
  EXPECT_FALSE(events.IsPointerOverGameObject());
  runner.PressCanvas({0, 0});
  EXPECT_TRUE(events.IsPointerOverGameObject());
  runner.MoveCanvas({0, 400});  // the touch began over the panel: it stays a screen touch
  EXPECT_TRUE(events.IsPointerOverGameObject());
  runner.ReleaseCanvas({0, 400});
  runner.Tick();
  EXPECT_FALSE(events.IsPointerOverGameObject());
  for (Vec2 p : {Vec2{0, 400}, Vec2{300, 0}}) {  // empty space; a picture that takes no touches
    runner.PressCanvas(p);
    EXPECT_FALSE(events.IsPointerOverGameObject());
    runner.MoveCanvas({0, 0});
    EXPECT_FALSE(events.IsPointerOverGameObject());
    runner.ReleaseCanvas({0, 0});
  }
}

TEST_F(UiFixture, EventTriggerTakesPointerDownOnAnyImageAndCanBeReplaced) {
  GameObject* block = MakeImage("block", {0, 0});
  std::vector<std::string> log;
  runner.Boot();
  EventTrigger& trigger = EventTrigger::On(*block);
  EXPECT_EQ(&EventTrigger::On(*block), &trigger);
  trigger.AddListener(EventTriggerType::PointerDown, [&](const PointerEventData& d) {
    log.push_back("first");
    // A handler that rearms the block: the new list serves the next touch.
    trigger.RemoveAllListeners();
    trigger.AddListener(EventTriggerType::PointerDown, [&](const PointerEventData&) { log.push_back("second"); });
  });
  runner.PressCanvas({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  runner.ReleaseCanvas({10, 10});
  runner.TapCanvas({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  block->GetComponent<Image>()->raycastTarget = false;
  runner.TapCanvas({10, 10});
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(UiFixture, ToggleGroupKeepsExactlyOneOn) {
  GameObject* panel = MakeImage("tabs", {0, 0});
  auto* group = panel->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    GameObject* o = MakeImage("tab" + std::to_string(i), {-200.f + 200.f * i, 300}, panel);
    auto* t = o->AddComponent<Toggle>();
    t->graphic = MakeImage("check", {0, 0}, o)->GetComponent<Image>();
    t->SetGroup(group);
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  runner.Boot();  // a group that may not be empty switches its first toggle on
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[0]->graphic->enabled());
  EXPECT_FALSE(toggles[1]->graphic->enabled());
  changes.clear();
  runner.TapCanvas({200, 300});
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_FALSE(toggles[0]->graphic->enabled());
  runner.TapCanvas({200, 300});  // the last one on cannot be switched off
  EXPECT_TRUE(toggles[2]->isOn());
  group->allowSwitchOff = true;
  runner.TapCanvas({200, 300});
  EXPECT_FALSE(group->AnyTogglesOn());
  toggles[1]->SetIsOn(true);
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiFixture, ToggleLeavesItsGroupWhenDestroyed) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  GameObject* a = MakeImage("a", {0, 0});
  GameObject* b = MakeImage("b", {200, 0});
  a->AddComponent<Toggle>()->SetGroup(group);
  b->AddComponent<Toggle>()->SetGroup(group);
  runner.Boot();
  scene.Destroy(a);
  ASSERT_EQ(group->toggles().size(), 1u);
  b->GetComponent<Toggle>()->SetIsOn(true);
  EXPECT_EQ(group->GetFirstActiveToggle(), b->GetComponent<Toggle>());
}

TEST_F(UiFixture, SliderClampsAndDrivesTheFill) {
  auto* fill = MakeImage("fill", {0, 0})->GetComponent<Image>();
  fill->fillMethod = FillMethod::Horizontal;
  auto* bar = canvas->AddComponent<Slider>();
  bar->fillImage = fill;
  std::vector<float> seen;
  bar->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  bar->SetMaxValue(180);
  bar->SetValue(45);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
  bar->SetValue(500);
  EXPECT_FLOAT_EQ(bar->value(), 180);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  bar->SetValue(-3);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0);
  bar->SetValue(90);
  bar->SetMaxValue(60);  // a shrinking range pulls the value in
  EXPECT_FLOAT_EQ(bar->value(), 60);
  EXPECT_EQ(seen, (std::vector<float>{45, 180, 0, 90, 60}));
  bar->SetValueWithoutNotify(30);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(UiFixture, DestroyingThePressedButtonMidTouchIsSafe) {
  int clicks = 0;
  Button* button = MakeButton("b", {0, 0}, &clicks);
  runner.Boot();
  runner.PressCanvas({0, 0});
  scene.Destroy(button->gameObject());
  runner.ReleaseCanvas({0, 0});
  EXPECT_EQ(clicks, 0);
}

}  // namespace
