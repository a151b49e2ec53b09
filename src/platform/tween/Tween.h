#pragma once
// The tweening library: tweens of values over time, sequences of tweens, easings.
//
//   auto t = DOAnchorPos(rect, {0, 100}, 0.3f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
//   auto s = Sequence::Create();
//   s->Append(DOScale(rect, 1.5f, 0.3f))->Join(DOFade(img, 0, 0.3f))->AppendInterval(0.1f)
//    ->AppendCallback([] { ... })->Insert(0.1f, DOMoveY(rect, 2, 0.2f));
//
// Contract:
// - A tween is owned by the TweenManager of the live scene from its creation until it completes
//   or is killed; a tween put into a sequence is owned by the sequence from then on.
// - A tween reads its start value on its first update (after its delay, or when its sequence
//   reaches it), not when it is created.
// - The default easing is OutQuad.
// - Kill() stops a tween where it is and never runs its completion; Kill(true) jumps to the end
//   value and runs it. Killing a sequence kills its children.
// - Loops: SetLoops(n) plays n times (-1 forever); Yoyo plays every second loop backwards.
// - SetSpeedBased(): the duration given is a speed in units per second; the real duration is the
//   distance from the start value divided by it, measured when the tween starts.
// - A tween made by a DO* helper has the animated object as its target: TweenManager can kill
//   every tween of a target and tell whether a target is tweening.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"

namespace engine {

class RectTransform;
class Graphic;
class Image;

enum class Ease {
  Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce,
};
// The eased fraction for t in [0, 1].
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  TweenPtr SetEase(Ease e);
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetDelay(float seconds);
  TweenPtr SetSpeedBased(bool on = true);
  TweenPtr SetTarget(const void* target);
  TweenPtr OnComplete(std::function<void()> fn);
  TweenPtr OnUpdate(std::function<void()> fn);
  TweenPtr OnKill(std::function<void()> fn);

  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  bool IsActive() const;   // not yet completed or killed
  bool IsPlaying() const;  // active and not paused
  const void* target() const;
  // One loop's length in seconds (for speed-based tweens, once started).
  float Duration() const;
  float Elapsed() const;

  // The library's own use: advance by dt; returns false once finished.
  virtual bool Advance(float dt);

 protected:
  struct Impl;
  std::shared_ptr<Impl> m_Impl;
  Tween();
  friend class Sequence;
  friend class TweenManager;
};

class Sequence : public Tween {
 public:
  static SequencePtr Create();
  SequencePtr Append(TweenPtr t);
  SequencePtr Join(TweenPtr t);              // with the last appended tween, at its start
  SequencePtr Insert(float at, TweenPtr t);  // at a fixed time from the sequence's start
  SequencePtr Prepend(TweenPtr t);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(std::function<void()> fn);
  SequencePtr InsertCallback(float at, std::function<void()> fn);
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  void Update(float dt);
  // Kills the tweens whose target is `target`; returns how many.
  int Kill(const void* target, bool complete = false);
  void KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  size_t activeCount() const;
  // The library's own use.
  void Add(TweenPtr t);
  void Remove(const Tween* t);
 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

// Generic tweens through a getter and a setter.
TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
TweenPtr To(std::function<int()> get, std::function<void(int)> set, int end, float duration);
TweenPtr To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

// Transforms. Positions ending in Move are world units; AnchorPos and Local are canvas units.
TweenPtr DOAnchorPos(RectTransform& t, Vec2 end, float duration);
TweenPtr DOAnchorPosX(RectTransform& t, float end, float duration);
TweenPtr DOAnchorPosY(RectTransform& t, float end, float duration);
TweenPtr DOMove(RectTransform& t, Vec2 end, float duration);
TweenPtr DOMoveX(RectTransform& t, float end, float duration);
TweenPtr DOMoveY(RectTransform& t, float end, float duration);
TweenPtr DOLocalMoveX(RectTransform& t, float end, float duration);
TweenPtr DOLocalMoveY(RectTransform& t, float end, float duration);
TweenPtr DOScale(RectTransform& t, float end, float duration);
TweenPtr DOScale(RectTransform& t, Vec2 end, float duration);
TweenPtr DOSizeDelta(RectTransform& t, Vec2 end, float duration);
TweenPtr DORotate(RectTransform& t, float endDegrees, float duration);
// Jumps to a world position in `numJumps` arcs of height `power` (world units).
TweenPtr DOJump(RectTransform& t, Vec2 end, float power, int numJumps, float duration);
TweenPtr DOLocalJump(RectTransform& t, Vec2 endAnchored, float power, int numJumps, float duration);
// Shakes the anchored position around where it is and comes back to it.
TweenPtr DOShakePosition(RectTransform& t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenPtr DOShakeScale(RectTransform& t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
TweenPtr DOPunchScale(RectTransform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);

// Graphics.
TweenPtr DOColor(Graphic& g, Color end, float duration);
TweenPtr DOFade(Graphic& g, float endAlpha, float duration);
TweenPtr DOFillAmount(Image& img, float end, float duration);

}  // namespace engine
