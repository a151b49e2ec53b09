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
//   or is killed; a tween put into a sequence is owned by the sequence from then on. A tween
//   advances from the manager's next Update on.
// - A tween reads its start value on its first update after its delay (or when its sequence
//   reaches it), not when it is created.
// - The default easing is OutQuad. Sequences run their own timeline linearly.
// - Kill() stops a tween where it is and never runs its completion; Kill(true) jumps to the end
//   value, runs the completion, then OnKill. OnKill runs once whenever a tween ends, completed or
//   killed. Killing a sequence kills its children; killing a child leaves its sequence running.
// - Loops: SetLoops(n) plays n times (-1 forever); Yoyo plays every second loop backwards (the
//   motion mirrored in time); Incremental adds the change again on every loop. Completing a tween
//   that loops forever ends it at the end of its current loop.
// - SetSpeedBased(): the duration given is a speed in units per second; the real duration is the
//   distance from the start value divided by it, measured when the tween starts (inside a
//   sequence, measured from the value when the tween is added, so the sequence knows its length).
// - A tween made by a DO* helper has the animated object (the RectTransform or the Graphic) as
//   its target and is linked to its GameObject: TweenManager can kill every tween of a target,
//   tell whether a target is tweening, and kills (without completion) the tweens of an object that
//   is destroyed. Tweens keep running on inactive objects.
// - Everything runs on the main thread; callbacks may create, kill and complete tweens freely.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Random.h"

namespace engine {

class RectTransform;
class Graphic;
class Image;
class GameObject;
class TweenManager;

enum class Ease {
  Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce,
};
// The eased fraction for t in [0, 1] (t is clamped). Every curve gives 0 at 0 and 1 at 1; the
// back and elastic curves leave [0, 1] in between.
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  TweenPtr SetEase(Ease e);
  // `loops` 0 counts as 1; -1 loops forever.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetDelay(float seconds);
  TweenPtr SetSpeedBased(bool on = true);
  TweenPtr SetTarget(const void* target);
  TweenPtr SetId(std::string id);
  // Ties the tween to an object's life: it is killed when the object is destroyed.
  TweenPtr SetLink(const GameObject* object);
  TweenPtr OnComplete(std::function<void()> fn);
  TweenPtr OnUpdate(std::function<void()> fn);
  TweenPtr OnKill(std::function<void()> fn);

  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause() { m_Paused = true; }
  void Play() { m_Paused = false; }
  bool IsActive() const { return m_State == State::Active; }  // not yet completed or killed
  bool IsPlaying() const { return IsActive() && !m_Paused; }
  bool IsComplete() const { return m_State == State::Completed; }
  const void* target() const { return m_Target; }
  const std::string& id() const { return m_Id; }
  const GameObject* link() const { return m_Link; }
  // One loop's length in seconds (for speed-based tweens, once started).
  float Duration() const { return m_Duration; }
  // Delay plus every loop; a very large number for endless loops.
  float FullDuration() const;
  // Seconds played since the tween began, its delay included.
  float Elapsed() const { return static_cast<float>(m_Elapsed); }
  int CompletedLoops() const;

  // The library's own use: advance by dt; returns false once finished.
  virtual bool Advance(float dt);

 protected:
  enum class State { Active, Completed, Killed };
  explicit Tween(float duration) : m_Duration(duration) {}

  // Reads the start value; called once, when the tween is first reached.
  virtual void Begin() {}
  // Distance to travel for speed-based tweens, from the start value or, before Begin, the
  // current value.
  virtual float Distance(bool fromCurrent) const { return 0; }
  // Shows the state at `local` seconds into loop `loop`, played forwards or backwards.
  virtual void Goto(double local, int loop, bool forward);
  // Shows the value for the linear fraction `raw` of a loop and its eased form.
  virtual void Apply(float raw, float eased, int loop) {}
  virtual void OnFinished(bool completed) {}

  // Moves to `t` seconds from the tween's beginning (delay included); true once at the end.
  bool Seek(double t);
  void Finish(bool completed);
  int LoopCount() const { return m_Loops == 0 ? 1 : m_Loops; }

  State m_State = State::Active;
  bool m_Paused = false;
  bool m_Started = false;
  bool m_ReachedEnd = false;  // inside a sequence: the end was shown (completion ran)
  bool m_InSequence = false;
  bool m_SpeedBased = false;
  Ease m_Ease = Ease::OutQuad;
  LoopType m_LoopType = LoopType::Restart;
  int m_Loops = 1;
  float m_Delay = 0;
  float m_Duration;
  double m_Elapsed = 0;
  const void* m_Target = nullptr;
  const GameObject* m_Link = nullptr;
  std::string m_Id;
  std::function<void()> m_OnComplete, m_OnUpdate, m_OnKill;
  TweenManager* m_Manager = nullptr;

  friend class Sequence;
  friend class TweenManager;
};

// A timeline of tweens and callbacks. Its length is fixed by what it holds when it starts, so a
// tween is set up (delay, loops, easing) before it is added; once the sequence has started it
// takes nothing more. Callbacks run when the timeline passes their time going forwards.
class Sequence : public Tween {
 public:
  static SequencePtr Create();
  // After everything in the sequence so far.
  SequencePtr Append(TweenPtr t);
  // At the start of the last thing added.
  SequencePtr Join(TweenPtr t);
  // At a fixed time from the sequence's start.
  SequencePtr Insert(float at, TweenPtr t);
  // At the start, pushing everything else later by its length.
  SequencePtr Prepend(TweenPtr t);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(std::function<void()> fn);
  SequencePtr InsertCallback(float at, std::function<void()> fn);

  // The shared setters, returning the sequence.
  SequencePtr SetLoops(int loops, LoopType type = LoopType::Restart);
  SequencePtr SetDelay(float seconds);
  SequencePtr SetTarget(const void* target);
  SequencePtr SetId(std::string id);
  SequencePtr SetLink(const GameObject* object);
  SequencePtr OnComplete(std::function<void()> fn);
  SequencePtr OnUpdate(std::function<void()> fn);
  SequencePtr OnKill(std::function<void()> fn);

  // The tweens on the timeline, by start time.
  std::vector<TweenPtr> children() const;

  Sequence() : Tween(0) { m_Ease = Ease::Linear; }

 protected:
  void Goto(double local, int loop, bool forward) override;
  void OnFinished(bool completed) override;

 private:
  struct Item {
    double at;
    TweenPtr tween;              // or
    std::function<void()> call;  // a callback
  };
  SequencePtr Self();
  bool Adopt(const TweenPtr& t);
  void Place(double at, TweenPtr t, std::function<void()> call);
  void Shift(double by);
  void MoveTo(double s);
  void Rewind();
  static double Length(const Tween& t);

  std::vector<Item> m_Items;  // by time, then by insertion
  double m_LastStart = 0;
  double m_Pos = -1;  // the timeline's position; before 0 until it first moves
  int m_Loop = 0;
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Update(float dt);
  // Kills the tweens whose target is `target` (those inside sequences too); returns how many.
  int Kill(const void* target, bool complete = false);
  int KillById(const std::string& id, bool complete = false);
  void KillAll(bool complete = false);
  // Kills, without completion, every tween linked to `object` (the scene calls it on Destroy).
  int KillLinked(const GameObject* object);
  // An active tween (or an active sequence's child) has this target.
  bool IsTweening(const void* target) const;
  size_t activeCount() const;
  // Shakes draw their directions from here, apart from the game's own random source.
  Random& random() { return m_Random; }

  // The library's own use.
  void Add(TweenPtr t);
  void Remove(Tween* t);

 private:
  template <class Match>
  int KillWhere(Match match, bool complete);

  std::vector<TweenPtr> m_Tweens;
  int m_Updating = 0;
  Random m_Random{7};
};

// Generic tweens through a getter and a setter (integers round to the nearest).
TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
TweenPtr To(std::function<int()> get, std::function<void(int)> set, int end, float duration);
TweenPtr To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
// The kind follows the getter's type, so To(getFloat, setFloat, 1, d) is a float tween.
template <class Get, class Set, class E, class V = std::decay_t<std::invoke_result_t<Get>>>
  requires std::is_convertible_v<E, V>
TweenPtr To(Get get, Set set, E end, float duration) {
  return To(std::function<V()>(std::move(get)), std::function<void(V)>(std::move(set)),
            static_cast<V>(end), duration);
}

// Transforms. Positions ending in Move are world units; AnchorPos and Local are canvas units.
TweenPtr DOAnchorPos(RectTransform& t, Vec2 end, float duration);
TweenPtr DOAnchorPosX(RectTransform& t, float end, float duration);
TweenPtr DOAnchorPosY(RectTransform& t, float end, float duration);
TweenPtr DOMove(RectTransform& t, Vec2 end, float duration);
TweenPtr DOMoveX(RectTransform& t, float end, float duration);
TweenPtr DOMoveY(RectTransform& t, float end, float duration);
TweenPtr DOLocalMove(RectTransform& t, Vec2 end, float duration);
TweenPtr DOLocalMoveX(RectTransform& t, float end, float duration);
TweenPtr DOLocalMoveY(RectTransform& t, float end, float duration);
TweenPtr DOScale(RectTransform& t, float end, float duration);
TweenPtr DOScale(RectTransform& t, Vec2 end, float duration);
TweenPtr DOSizeDelta(RectTransform& t, Vec2 end, float duration);
TweenPtr DORotate(RectTransform& t, float endDegrees, float duration);
// Jumps to a world position in `numJumps` arcs of height `power` (world units). The travel
// follows the easing, the arcs the plain time.
TweenPtr DOJump(RectTransform& t, Vec2 end, float power, int numJumps, float duration);
TweenPtr DOLocalJump(RectTransform& t, Vec2 endAnchored, float power, int numJumps, float duration);
// Shakes the anchored position (canvas units) around where it is and comes back to it:
// vibrato shakes per second, each turning by up to `randomness` degrees from straight back;
// snapping rounds to whole units; fadeOut lets the shakes die down. The easing is not used.
TweenPtr DOShakePosition(RectTransform& t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenPtr DOShakeAnchorPos(RectTransform& t, float duration, float strength = 1, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenPtr DOShakeScale(RectTransform& t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
// Swings the scale by `punch` and back, `vibrato` swings per second, dying down to the start;
// `elasticity` (0..1) is how far the swings go past the start on the way back.
TweenPtr DOPunchScale(RectTransform& t, Vec2 punch, float duration, int vibrato = 10,
                      float elasticity = 1);

// Graphics.
TweenPtr DOColor(Graphic& g, Color end, float duration);
TweenPtr DOFade(Graphic& g, float endAlpha, float duration);
TweenPtr DOFillAmount(Image& img, float end, float duration);

}  // namespace engine
