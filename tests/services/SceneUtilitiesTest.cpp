// The canvas match rule and the buttons' press effect.
#include <gtest/gtest.h>

#include "platform/HeadlessRunner.h"
#include "services/ButtonEventControl.h"
#include "services/CanvasScaleSetter.h"

using namespace engine;

// Checks two small scene components, each in a headless scene of its own. One picks the canvas
// match value at boot from the screen's height divided by its width; the other shifts a button's
// anchored position while it is pressed.
TEST(CanvasScaleSetter, TallScreensScaleByWidthShorterOnesByHeight) {
  const struct {
    int width, height;
    float match;
  } cases[] = {{1080, 1920, 0}, {1080, 1800, 1}, {1536, 2048, 1}, {400, 710, 0} /* exactly 1.775 */,
               {1080, 2400, 0}, {540, 960, 0}, {768, 1024, 1}};
  for (const auto& c : cases) {
    HeadlessRunner runner(nullptr, c.width, c.height);
    // Starts at a value that is neither expected result, so a 0 or 1 afterwards must come from the
    // setter.
    runner.scene().screen().matchWidthOrHeight = 0.5f;
    auto* setter = runner.scene().CreateObject("Canvas")->AddComponent<CanvasScaleSetter>();
    // Before boot the field holds the threshold, afterwards the screen's own ratio: 1800 / 1080 is
    // about 1.667, below 1.775, so match is 1.
    EXPECT_FLOAT_EQ(setter->screenAspect, 1.775f);
    runner.Boot();
    EXPECT_FLOAT_EQ(setter->screenAspect, static_cast<float>(c.height) / c.width);
    EXPECT_EQ(runner.scene().screen().matchWidthOrHeight, c.match) << c.width << " x " << c.height;
  }
}

TEST(ButtonEventControl, PressMovesDownThreeUnitsAndReleaseBack) {
  HeadlessRunner runner;
  auto* button = runner.scene().CreateObject("Button");
  button->transform().SetAnchoredPosition({40, -120});
  auto* control = button->AddComponent<ButtonEventControl>();
  runner.Boot();
  // Y grows upwards, so pressing takes -120 to -123; x must not change.
  control->ButtonDown(button->transform());
  EXPECT_EQ(button->transform().anchoredPosition(), (Vec2{40, -123}));
  control->ButtonUp(button->transform());
  EXPECT_EQ(button->transform().anchoredPosition(), (Vec2{40, -120}));
}
