#pragma once
// Opening and closing a screen while keeping UIManager's list in step. Every screen is opened
// and closed through these two, so the list always names exactly the open screens; the list is
// the one of the screen stack in the screen's own scene, which every scene with screens holds.
//
// The list, the screen's activity and its touches change at once; only the look follows: an
// opening screen's panel rises into place and its backdrop fades in, a closing screen's backdrop
// fades out, each over kTransitionSeconds of frame time. The panel moves and never scales, so no
// picture of it is painted anew while it moves.
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class GameObject;
class Image;
}

class UIExtension {
 public:
  static constexpr float kTransitionSeconds = 0.18f;
  static constexpr float kOpenDrop = 48;  // canvas units below its place the panel starts from

  // Switches `target` on, draws it above its siblings and pushes its name.
  static void ActivateUI(engine::GameObject* target);
  // Switches `target` off and pops its name (a name not on the list is left alone).
  static void DeactivateUI(engine::GameObject* target);
};

// The opening look of a screen: its "Panel" rises kOpenDrop units into place and its "Dim" (or
// the veil that is the screen's own picture) fades in; either may be missing. A screen that
// places its panel as it opens (after ActivateUI) moves the place the panel rises to. Added to a screen the first time it opens.
class ScreenTransition : public engine::Component {
 public:
  void Open();
  void Update() override;
  void OnDisable() override { Finish(); }
  bool running() const { return m_Running; }

 private:
  void Apply(float t);
  void Finish();
  engine::GameObject* m_Panel = nullptr;
  engine::Image* m_Dim = nullptr;
  float m_DimAlpha = 0;
  engine::Vec2 m_Place;    // where the panel rests
  engine::Vec2 m_Written;  // the position last given to the panel
  float m_Elapsed = 0;
  bool m_Found = false;
  bool m_Running = false;
};

// The closing look: a picture of the closed screen's backdrop colour that fades out and then
// switches itself off. It takes no touches.
class ScreenFade : public engine::Component {
 public:
  void Start(engine::Color color);
  void Update() override;

 private:
  engine::Image* m_Image = nullptr;
  float m_Alpha = 0;
  float m_Elapsed = 0;
};
