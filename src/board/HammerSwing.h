#pragma once
// The hammer's swing over a block: a short animation of the hammer picture (lift, strike, a small
// recoil) that reports its end, after which the hammer is hidden and the callback runs.
//
// The animation is named "hammer" and lasts kSwingSeconds. It is mirrored (x scale -1) over
// blocks in columns 3 and 4 so the hammer always swings in from the board's edge.
#include <functional>
#include <string>

#include "platform/SingleInstance.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class Hexagon;

class HammerSwing : public engine::SingleInstance<HammerSwing> {
 public:
  static constexpr float kSwingSeconds = 0.6f;
  static constexpr const char* kAnimationName = "hammer";

  // The hammer view: a child object whose own transform carries the mirroring, with the picture
  // (`head`) pivoting inside it.
  engine::GameObject* hammer = nullptr;
  engine::RectTransform* head = nullptr;
  std::function<void()> callback;

  void Start() override;
  ~HammerSwing() override;

  // Shows the hammer at the block, mirrored for columns 3 and 4, remembers `done` and plays the
  // swing once. A swing still running is cut short without its callback.
  void StartAnimation(Hexagon* hexagon, std::function<void()> done);
  bool playing() const { return m_Swing != nullptr; }
  // Ends a running swing without its callback and hides the hammer.
  void Stop();

 private:
  // The animation view's report that `name` has finished.
  void AnimationComplete(const std::string& name);
  engine::SequencePtr m_Swing;
};
