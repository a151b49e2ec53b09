// Touches through the event system to buttons, toggles and handlers; bars and toggle groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HeadlessRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace engine;

namespace {

// Builds small scenes on a headless runner, plays touches, keys and typed text into them, and
// checks what the widgets report through their listeners. Tests usually add objects and listeners
// first, call Boot, then send input at canvas coordinates whose origin is the canvas centre. The
// runner's press, move, release and tap calls feed the scene's event system, which picks the
// object struck, and its components change state or call the listeners. Those listeners write to
// counters and logs held by the test, and these are compared after each step. ScrollFixture
// extends this set-up with a scrolling list and boots in its own SetUp, so its tests start with a
// running scene.
struct UiFixture : ::testing::Test {
  HeadlessRunner runner;
  // Refers into `runner`, so `runner` has to stay declared before it: members are initialised in
  // declaration order.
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

  // The listener keeps the raw `clicks` pointer, so the counter must outlive the last touch the
  // test sends. The Image added by MakeImage gives the button something for touches to strike.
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
  // "under" is centred at x 0, while "over" spans x -20 to 80, so aiming at the object by name
  // still hits its cover. Only x -50 to -20 of "under" is free, which is why the next tap uses
  // -40.
  runner.TapObject(*scene.FindObject("under"));  // its centre lies under "over"
  EXPECT_EQ(over, 2);
  EXPECT_EQ(under, 0);
  runner.TapCanvas({-40, 0});  // only "under" is there
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 2);
}

TEST_F(UiFixture, HigherCanvasSortOrderWinsOverHierarchyOrder) {
  int popup = 0, hud = 0;
  GameObject* layer = scene.CreateObject("Popup", canvas);
  layer->transform().StretchToParent();
  auto* sort = layer->AddComponent<Canvas>();
  // The nested canvas is ranked by its own sortingOrder: 5 lifts it above "hud", although "hud" is
  // the later sibling.
  sort->overrideSorting = true;
  sort->sortingOrder = 5;
  MakeButton("popup", {0, 0}, &popup, layer);
  MakeButton("hud", {0, 0}, &hud);  // later in the hierarchy, but on the lower order
  runner.Boot();
  runner.TapCanvas({0, 0});
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(hud, 0);
  // Changed after Boot and with no rebuild, so the order has to be read again for the next touch.
  // At -1 the layer falls behind "hud".
  sort->sortingOrder = -1;
  runner.TapCanvas({0, 0});
  EXPECT_EQ(hud, 1);
}

TEST_F(UiFixture, HiddenInactiveOrNonInteractableButtonsDoNothing) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*spoil)(Button&);
  };
  const Case cases[] = {
      {"object inactive", [](Button& b) { b.gameObject()->SetActive(false); }},
      {"parent inactive", [](Button& b) { b.gameObject()->parent()->SetActive(false); }},
      {"button disabled", [](Button& b) { b.SetEnabled(false); }},
      {"not interactable", [](Button& b) { b.interactable = false; }},
  };
  for (const Case& c : cases) {
    // Each case gets its own runner, so an object switched off by one case cannot make the next
    // one pass. The fixture's runner is not booted here.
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
    // Spoiled only after Boot, so the case covers a button that was live and changed while
    // running.
    c.spoil(*button);
    r.TapCanvas({0, 0});
    // Click() goes round the event system, so the button itself must refuse; the tap alone would
    // not show that.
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
  // Counts never go below zero, so a zero sum means neither fired: the dead button took the touch
  // and did not pass it down.
  EXPECT_EQ(below + dead, 0);
}

// A click needs the release over the button that took the press, but the end of the press is
// reported wherever the finger lifts. Otherwise the button would stay in its pressed look.
TEST_F(UiFixture, PressThatLeavesTheButtonBeforeReleaseIsNoClick) {
  int clicks = 0, ups = 0;
  Button* button = MakeButton("b", {0, 0}, &clicks);
  button->onUp.AddListener([&] { ++ups; });
  auto* image = button->gameObject()->GetComponent<Image>();
  image->sprite = "button/home";
  button->pressedSprite = "button/home-pressed";
  runner.Boot();
  runner.PressCanvas({0, 0});
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(image->sprite, "button/home-pressed");
  runner.MoveCanvas({300, 300});
  runner.ReleaseCanvas({300, 300});
  EXPECT_EQ(clicks, 0);
  // The release happens at 300, far outside the button's -50 to 50, and still reaches the button
  // that was pressed.
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(image->sprite, "button/home");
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
  // The viewport's own picture takes no touches, yet its RectMask must still clip: the mask does
  // not depend on raycastTarget.
  viewport->GetComponent<Image>()->raycastTarget = false;
  viewport->AddComponent<RectMask>();
  MakeButton("half out", {60, 0}, &clicks, viewport);  // spans x 10..110, the mask ends at 50
  runner.Boot();
  // x 80 lies inside the button but past the mask's edge at 50; x 30, tapped next, lies inside
  // both.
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
  // One more frame passes before the question is asked, so the test says nothing about the answer
  // in the release frame itself.
  runner.Tick();
  EXPECT_FALSE(events.IsPointerOverGameObject());
  for (Vec2 p : {Vec2{0, 400}, Vec2{300, 0}}) {  // empty space; a picture that takes no touches
    runner.PressCanvas(p);
    EXPECT_FALSE(events.IsPointerOverGameObject());
    // The reverse of the case above: a touch that began over nothing does not become a screen
    // touch by sliding onto the panel.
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
  // On() hands back the trigger already on the object, so repeated calls add to one listener list.
  EXPECT_EQ(&EventTrigger::On(*block), &trigger);
  // The handler removes itself and then goes on using its captures `trigger` and `log`. The
  // delivery must therefore keep the running callable alive until it returns, even though the list
  // it came from has been emptied.
  trigger.AddListener(EventTriggerType::PointerDown, [&](const PointerEventData& d) {
    log.push_back("first");
    // A handler that rearms the block: the new list serves the next touch.
    trigger.RemoveAllListeners();
    trigger.AddListener(EventTriggerType::PointerDown,
                        [&](const PointerEventData&) { log.push_back("second"); });
  });
  runner.PressCanvas({10, 10});
  // The listener added during the delivery must not also get the press being delivered, or
  // "second" would already be here.
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  runner.ReleaseCanvas({10, 10});
  runner.TapCanvas({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  block->GetComponent<Image>()->raycastTarget = false;
  runner.TapCanvas({10, 10});
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(UiFixture, HandlerThatDestroysItsObjectEndsTheDeliveryAndTheTouch) {
  GameObject* block = MakeImage("block", {0, 0});
  int rearmed = 0, downs = 0;
  // The trigger is added before the Button, and its handler runs while its own object is
  // destroyed. Delivery must stop there: the Button next on the same object may not see the press.
  // The handler still uses its captures after Destroy, so the callable has to outlive the trigger
  // that held it.
  EventTrigger::On(*block).AddListener(EventTriggerType::PointerDown, [&](const PointerEventData&) {
    scene.Destroy(block);
    // A new block in its place, armed at once: the touch that struck the old one is not its.
    EventTrigger::On(*MakeImage("block", {0, 0})).AddListener(EventTriggerType::PointerClick,
                                                              [&](const PointerEventData&) { ++rearmed; });
  });
  int clicks = 0;
  block->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  block->GetComponent<Button>()->onDown.AddListener([&] { ++downs; });
  runner.Boot();
  runner.TapCanvas({0, 0});
  // The release lands on the new block, but its press struck the old one, so not even the new
  // block gets a click. The second tap both begins and ends on the new block and counts.
  EXPECT_EQ(downs + clicks + rearmed, 0);
  runner.TapCanvas({0, 0});
  EXPECT_EQ(rearmed, 1);
}

TEST_F(UiFixture, ToggleGroupKeepsExactlyOneOn) {
  GameObject* panel = MakeImage("tabs", {0, 0});
  auto* group = panel->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    GameObject* o = MakeImage("tab" + std::to_string(i), {-200.f + 200.f * i, 300}, panel);
    auto* t = o->AddComponent<Toggle>();
    // The check mark covers its toggle exactly. Once it is shown, a tap strikes the mark first and
    // has to find its way up to the Toggle on the parent.
    t->graphic = MakeImage("check", {0, 0}, o)->GetComponent<Image>();
    t->SetGroup(group);
    t->onValueChanged.AddListener(
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  runner.Boot();  // a group that may not be empty switches its first toggle on
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[0]->graphic->enabled());
  EXPECT_FALSE(toggles[1]->graphic->enabled());
  // Drops whatever switching on the first toggle at Boot reported, so the log below holds the tap
  // alone.
  changes.clear();
  runner.TapCanvas({200, 300});
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
  // The order matters to listeners: the old toggle reports off before the new one reports on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_FALSE(toggles[0]->graphic->enabled());
  runner.TapCanvas({200, 300});  // the last one on cannot be switched off
  EXPECT_TRUE(toggles[2]->isOn());
  // Takes effect on the next tap, so the group looks at the flag when a toggle is about to go off,
  // not just at Boot.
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
  // No frame runs before the count below, so the toggle must have left the group by the time
  // Destroy returns. The group hands out raw Toggle pointers, and a leftover entry would dangle.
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
  // The value is still 0 and inside the new range, so nothing is reported: the log below starts at
  // 45. Then 45 of 180 gives a fill of 0.25.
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
  // Listeners get the clamped value, not the one asked for: 500 arrives as 180 and -3 as 0. The
  // last 60 comes from SetMaxValue, which reports because it moved the value.
  EXPECT_EQ(seen, (std::vector<float>{45, 180, 0, 90, 60}));
  // Skips the listeners but still redraws: 30 of 60 fills half, and the log stays at five entries.
  bar->SetValueWithoutNotify(30);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(UiFixture, DestroyingThePressedButtonMidTouchIsSafe) {
  int clicks = 0;
  Button* button = MakeButton("b", {0, 0}, &clicks);
  runner.Boot();
  runner.PressCanvas({0, 0});
  // The event system still has this button as the one pressed; it must forget it here, or the
  // release would reach a destroyed object.
  scene.Destroy(button->gameObject());
  runner.ReleaseCanvas({0, 0});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, InputFieldTakesTypedTextWhileFocusedAndEndsOnEnterOrATouchElsewhere) {
  GameObject* o = MakeImage("name", {0, 0});
  auto* field = o->AddComponent<InputField>();
  field->textComponent = MakeImage("label", {0, 0}, o)->AddComponent<Text>();
  field->placeholder = MakeImage("hint", {0, 0}, o)->GetComponent<Image>();
  field->characterLimit = 4;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  runner.Boot();
  Input& input = scene.input();
  // Text typed without focus is thrown away, not kept for later: none of it shows up once the
  // field is focused below.
  input.TextInput("ignored");  // nothing is focused yet
  runner.Tick();
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->placeholder->enabled());

  runner.TapCanvas({0, 0});
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(scene.events().WantsTextInput());
  input.TextInput("\xED\x95\x9C\tab");  // a Korean syllable counts one; the tab is dropped
  // The limit counts characters, not bytes: the syllable, a, b and c make four in six bytes, so
  // "def" is cut off.
  input.TextInput("cdef");
  runner.Tick();
  // The literal is split because a hex escape runs on through hex digits, and a, b and c would be
  // read as part of \x9C.
  EXPECT_EQ(field->text(), "\xED\x95\x9C" "abc");
  EXPECT_EQ(field->textComponent->text, field->text());
  EXPECT_FALSE(field->placeholder->enabled());
  input.KeyDown(Key::Backspace);
  input.KeyDown(Key::Backspace);
  input.KeyDown(Key::Backspace);
  input.KeyDown(Key::Backspace);  // the whole three-byte syllable goes at once
  input.TextInput("x");
  // Input is taken in the order it was sent: four deletions empty the field, x is typed, then
  // Enter ends the edit. Over the four frames below the end is reported just once.
  input.KeyDown(Key::Enter);
  runner.Tick(4);
  EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(scene.events().WantsTextInput());

  runner.TapCanvas({0, 0});
  // Focusing again keeps the old text and typing appends to it, so the second edit ends with "xy".
  input.TextInput("y");
  runner.Tick();
  runner.TapCanvas({0, 400});  // empty space
  EXPECT_EQ(ended, (std::vector<std::string>{"x", "xy"}));
  input.TextInput("z");
  runner.Tick();
  EXPECT_EQ(field->text(), "xy");
  // Text set from code obeys the same limit, focused or not.
  field->SetText("longer than four");
  EXPECT_EQ(field->text(), "long");
}

// A 200-unit viewport over a 1000-unit list: content top pinned at the viewport top at start.
struct ScrollFixture : UiFixture {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;
  void SetUp() override {
    // Must come first: it creates the canvas that MakeImage uses as the default parent.
    UiFixture::SetUp();
    GameObject* view = MakeImage("scroll", {0, 0});
    view->transform().SetSizeDelta({300, 200});
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    GameObject* list = scene.CreateObject("content", view);
    // Anchors and pivot sit on the top edge, so anchoredPosition().y is the distance scrolled: 0
    // at the top, 1000 - 200 = 800 at the bottom. The zero width in the size delta means as wide
    // as the viewport.
    list->transform().SetAnchors({0, 1}, {1, 1});
    list->transform().SetPivot({0.5f, 1});
    list->transform().SetSizeDelta({0, 1000});
    content = &list->transform();
    scroll->content = content;
    // The viewport's top is at canvas y 100, so the row covers y 0 to 100 with its centre at 50,
    // where the tests tap it.
    MakeButton("row", {0, -50}, &clicks, list)->transform().SetAnchor({0.5f, 1});  // the top row
    runner.Boot();
  }
  // The steps are equal and the last one lands on toY, so the release adds no jump. The speed of a
  // flick is (toY - fromY) / steps for each move.
  void Drag(float fromY, float toY, int steps) {
    runner.PressCanvas({0, fromY});
    for (int i = 1; i <= steps; ++i) runner.MoveCanvas({0, fromY + (toY - fromY) * i / steps});
    runner.ReleaseCanvas({0, toY});
  }
};

TEST_F(ScrollFixture, DragScrollsWithinTheEndsAndTakesTheTouchFromAButton) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // Without inertia the content stays where the finger leaves it, so exact positions can be
  // checked.
  scroll->inertia = false;
  Drag(50, 90, 2);  // starts on the row's button
  EXPECT_EQ(clicks, 0);
  // All 40 units count, including any travelled before the touch was recognised as a drag.
  EXPECT_NEAR(content->anchoredPosition().y, 40, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 40.0f / 800, 1e-4);
  Drag(-90, 5000, 10);  // far past the bottom end: held there
  runner.RunSeconds(1);
  EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  Drag(90, -5000, 10);
  runner.RunSeconds(1);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3);
  runner.TapCanvas({0, 50});  // the row is scrolled out of the viewport: clipped
  EXPECT_EQ(clicks, 0);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
  runner.TapCanvas({0, 50});  // a tap without a drag still clicks it
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollFixture, AFlickGlidesOnAndSlowsToAStop) {
  Drag(-90, 60, 5);  // 30 units a frame
  const float released = content->anchoredPosition().y;
  // The finger travelled exactly 150, so anything beyond that is glide.
  EXPECT_GT(released, 150);  // the release frame already glides
  EXPECT_GT(scroll->velocity().y, 0);
  runner.RunSeconds(5);
  const float rest = content->anchoredPosition().y;
  EXPECT_GT(rest, released + 50);
  // Resting short of the end at 800 shows that the glide died down by itself and was not stopped
  // by the limit.
  EXPECT_LT(rest, 800);
  EXPECT_EQ(scroll->velocity(), Vec2{});
  // A finger that stops before lifting leaves the content still.
  runner.PressCanvas({0, -90});
  for (int i = 1; i <= 5; ++i) runner.MoveCanvas({0, -90.f + 30 * i});
  // The same 150-unit path as before, but a second of stillness has to wear the tracked speed down
  // before the lift. The check below also needs about 150 units of room left after `rest`, as
  // content stops at 800.
  runner.Tick(60);
  runner.ReleaseCanvas({0, 60});
  runner.RunSeconds(1);
  EXPECT_NEAR(content->anchoredPosition().y, rest + 150, 1);
}

TEST_F(ScrollFixture, HorizontalListKeepsItsEnds) {
  scroll->vertical = false;
  scroll->horizontal = true;
  // Turns the fixture's list on its side: pinned to the left edge, so x runs from 0 at the start
  // to -(900 - 300) = -600 at the end. The horizontal position counts 0 at the start, where the
  // vertical one counts 1 at the top.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({900, 0});  // 600 wider than the viewport
  content->SetAnchoredPosition({});
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(content->anchoredPosition().x, -600, 1e-3);
  Drag(0, 300, 3);  // vertical moves do nothing here
  EXPECT_NEAR(content->anchoredPosition().x, -600, 1e-3);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
  runner.PressCanvas({-100, 0});
  runner.MoveCanvas({100, 0});
  runner.ReleaseCanvas({100, 0});
  // The drag covers 200 units, from -600 to -400, and the release frame already glides past that.
  // The glide may then run to the start but must not rest beyond x 0.
  EXPECT_GT(content->anchoredPosition().x, -400);
  runner.RunSeconds(2);
  EXPECT_LE(content->anchoredPosition().x, 0);
  EXPECT_NEAR(scroll->velocity().x, 0, 1e-6);
}

TEST_F(ScrollFixture, ContentThatFitsDoesNotMove) {
  // 150 units in a 200-unit viewport leave no distance to scroll. The normalized position has no
  // range to divide by and must still give 1, the top.
  content->SetSizeDelta({0, 150});
  Drag(0, 80, 4);
  runner.RunSeconds(1);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

}  // namespace
