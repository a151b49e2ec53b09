// SDL events into the game's touch, keys and pause notices.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/Mixer.h"
#include "desktop/WindowEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

using namespace engine;

namespace {

// Appends each pause notice to a list owned by the fixture. The pointer isn't checked, so it must
// be set before the first notice arrives.
class PauseLog : public Component {
 public:
  std::vector<bool>* log = nullptr;
  void OnApplicationPause(bool paused) override { log->push_back(paused); }
};

// SDL_Event is a union, and motion and button events keep their coordinates in different members,
// so the type decides which one is filled.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which uses
// window points.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.fingerId = id;
  return e;
}
SDL_Event KeyPress(SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.CreateObject("Listener")->AddComponent<PauseLog>()->log = &pauses;
    scene.Boot();
    // A 600 x 1000 window of 1200 x 2000 pixels (high-DPI), with the game in 1200 x 1800 of it.
    events.SetLayout({0, 100, 1200, 1800}, 2, 2, 600, 1000);
  }
  // Begins a new input frame and returns its first touch. Each call moves the touch on, so a test
  // calls it once per expected phase and reads further details straight from the scene's input.
  const Touch& Frame() {
    scene.input().BeginFrame();
    return scene.input().GetTouch(0);
  }
  Scene scene;
  desktop::Mixer mixer;
  desktop::WindowEvents events{scene, &mixer};
  std::vector<bool> pauses;
};

}  // namespace

TEST_F(Events, MouseBecomesTheTouchInScreenPixels) {
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300, 950));
  const Touch& t = Frame();
  EXPECT_EQ(t.phase, TouchPhase::Began);
  // x is 300 * 2 = 600. y is 950 * 2 = 1900 pixels from the top, which is exactly the viewport's
  // bottom edge, 100 + 1800, hence 0.
  EXPECT_EQ(t.position, (Vec2{600, 0})) << "points doubled, y up from the viewport's bottom";
  events.Handle(Mouse(SDL_MOUSEMOTION, 310, 500));
  EXPECT_EQ(Frame().phase, TouchPhase::Moved);
  // y 500 becomes 1000 pixels from the top, and 1900 - 1000 = 900 above the viewport's bottom.
  EXPECT_EQ(scene.input().GetTouch(0).position, (Vec2{620, 900}));
  events.Handle(Mouse(SDL_MOUSEBUTTONUP, 310, 500));
  EXPECT_EQ(Frame().phase, TouchPhase::Ended);
  // The ended touch is still reported for one frame; it takes another frame for the count to drop
  // to 0.
  Frame();
  EXPECT_EQ(scene.input().touchCount(), 0);
  // Mouse events that copy a touch are not a second touch.
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  Frame();
  EXPECT_EQ(scene.input().touchCount(), 0);
}

TEST_F(Events, FirstFingerIsTheTouchAndLosingFocusCancelsIt) {
  events.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 7));
  // Half of 600 x 1000 points is (300, 500), doubled to (600, 1000) pixels; measured up from 1900,
  // y is 900.
  EXPECT_EQ(Frame().position, (Vec2{600, 900}));
  events.Handle(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8));  // a second finger
  events.Handle(Finger(SDL_FINGERMOTION, 0.1f, 0.1f, 8));
  // Finger 8 went down and moved, yet the touch stays with finger 7, which did not move.
  EXPECT_EQ(Frame().phase, TouchPhase::Stationary);
  events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_EQ(Frame().phase, TouchPhase::Canceled);
  Frame();
  // Finger 8 was ignored while finger 7 held the touch. A new press by it now begins one, which
  // shows that the cancel released finger 7.
  events.Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.5f, 8));
  EXPECT_EQ(Frame().phase, TouchPhase::Began);
}

TEST_F(Events, KeysBackAndReload) {
  struct Case {
    SDL_Keycode key;
    bool repeat, back, reload;
  } const cases[] = {{SDLK_ESCAPE, false, true, false}, {SDLK_AC_BACK, false, true, false},
                     {SDLK_r, false, false, true},      {SDLK_ESCAPE, true, false, false},
                     {SDLK_SPACE, false, false, false}};
  for (const auto& c : cases) {
    events.Handle(KeyPress(c.key, c.repeat));
    // A new frame per case keeps an earlier press from counting again: R comes right after a Back
    // key and must report Back as not pressed.
    Frame();
    EXPECT_EQ(scene.input().GetKeyDown(engine::Key::Back), c.back) << c.key;
    EXPECT_EQ(scene.input().GetKeyDown(engine::Key::R), c.reload) << c.key;
  }
}

TEST_F(Events, MinimiseRestoreAndCloseSendPauseNotices) {
  events.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
  // A second minimise while already paused must add no notice.
  events.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(events.paused());
  events.Handle(Window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_EQ(pauses, (std::vector<bool>{true, false})) << "one notice per change";
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  events.Handle(quit);
  EXPECT_TRUE(events.quit());
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, true})) << "closing goes to the background first";
  // The sound is silent in the background.
  mixer.AddClip("a", {std::vector<float>(100, 0.5f), 44100});
  mixer.Play("a", 1, 1, false);
  float out[8];
  mixer.Mix(out, 4);
  // Every sample of the clip is 0.5, so a zero here can't come from the clip's own data.
  EXPECT_EQ(out[0], 0.0f);
}
