/*
 * Plays tweens and sequences by turning elapsed time into a loop number and a position inside that
 * loop. Advance adds the frame time and calls Seek, which starts the tween when its delay is over
 * and passes the position to the virtual Goto; a plain tween applies an eased value there, a
 * sequence moves its timeline and calls Seek on its children. Finish is the shared way out for
 * completing and killing. Callbacks can end a tween in the middle of these calls, so m_State is
 * checked again after them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace engine {

// Like the other setters it returns an owning pointer for chaining, so the tween must already be
// held by a shared_ptr; shared_from_this throws otherwise.
TweenPtr Tween::SetEase(Ease e) {
  m_Ease = e;
  return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Every negative count becomes -1, the mark for endless.
  m_Loops = loops < 0 ? -1 : loops;
  m_LoopType = type;
  return shared_from_this();
}
TweenPtr Tween::SetDelay(float seconds) {
  m_Delay = seconds > 0 ? seconds : 0;
  return shared_from_this();
}
TweenPtr Tween::SetSpeedBased(bool on) {
  m_SpeedBased = on;
  return shared_from_this();
}
TweenPtr Tween::SetTarget(const void* target) {
  m_Target = target;
  return shared_from_this();
}
TweenPtr Tween::SetId(std::string id) {
  m_Id = std::move(id);
  return shared_from_this();
}
TweenPtr Tween::SetLink(const GameObject* object) {
  m_Link = object;
  return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> fn) {
  m_OnComplete = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(std::function<void()> fn) {
  m_OnUpdate = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnKill(std::function<void()> fn) {
  m_OnKill = std::move(fn);
  return shared_from_this();
}

float Tween::FullDuration() const {
  if (m_Loops < 0) return std::numeric_limits<float>::max();
  // The delay counts once, not per loop: a delay of 0.5 with 3 loops of 2 seconds gives 6.5.
  return m_Delay + m_Duration * static_cast<float>(LoopCount());
}

int Tween::CompletedLoops() const {
  if (m_Duration <= 0 || !m_Started) return IsComplete() ? LoopCount() : 0;
  // With loops of 2 seconds and no delay, 5 seconds elapsed give 2. The cap below keeps time past
  // the end from counting loops that do not exist.
  const int done = static_cast<int>(std::floor((m_Elapsed - m_Delay) / m_Duration));
  return m_Loops < 0 ? done : std::min(done, LoopCount());
}

bool Tween::Advance(float dt) {
  if (m_State != State::Active) return false;
  if (m_Paused) return true;
  const TweenPtr self = shared_from_this();  // callbacks may drop every other owner
  m_Elapsed += dt;
  const bool done = Seek(m_Elapsed);
  // A callback may have ended the tween during Seek; Finish has then already run.
  if (m_State != State::Active) return false;
  if (done) Finish(true);
  return !done;
}

void Tween::Kill(bool complete) {
  if (m_State != State::Active) return;
  const TweenPtr self = shared_from_this();
  if (complete) {
    // An endless tween gets a finite count so that it has an end to jump to: 5 seconds into loops
    // of 2 seconds, 2 are done, the count becomes 3 and the end lies at 6.
    if (m_Loops < 0) m_Loops = std::max(0, CompletedLoops()) + 1;  // end the current loop
    m_Elapsed = std::max<double>(m_Elapsed, FullDuration());
    Seek(m_Elapsed);
    if (m_State != State::Active) return;  // a callback killed it on the way
  }
  Finish(complete);
}

// The state changes before any callback runs, so a Kill from inside one returns at once and
// neither callback runs twice. The manager lets go of the tween here, which is why `self` has to
// hold it until the end.
void Tween::Finish(bool completed) {
  if (m_State != State::Active) return;
  const TweenPtr self = shared_from_this();
  m_State = completed ? State::Completed : State::Killed;
  if (m_Manager) m_Manager->Remove(this);
  OnFinished(completed);
  if (completed && m_OnComplete) m_OnComplete();
  if (m_OnKill) m_OnKill();
}

bool Tween::Seek(double t) {
  if (m_State == State::Killed) return true;
  if (t < m_Delay) {
    if (m_Started) Goto(0, 0, true);  // a sequence playing backwards: back to the start value
    return false;
  }
  if (!m_Started) {
    // Set before Begin and Goto, so the start value is read once and a sequence refuses new items
    // from here on.
    m_Started = true;
    Begin();
    if (m_SpeedBased && !m_InSequence) {
      // Until now m_Duration held a speed: a distance of 300 at speed 100 becomes 3 seconds.
      // Inside a sequence Adopt has already converted it, and a second division would spoil the
      // length.
      const float speed = m_Duration;
      m_Duration = speed > 0 ? Distance(false) / speed : 0;
    }
  }
  const double p = t - m_Delay;
  const int n = m_Loops < 0 ? -1 : LoopCount();
  bool done = false;
  int loop = 0;
  double local = 0;
  if (m_Duration <= 0) {
    // Without a length there is no time to divide by: a finite tween is done at once, in its last
    // loop, and an endless one stays in loop 0.
    done = n > 0;
    loop = done ? n - 1 : 0;
  } else if (n > 0 && p >= static_cast<double>(m_Duration) * n) {
    // The end belongs to the last loop. For 3 loops of 2 seconds at p = 6, the division below
    // would give loop 3 at 0, the start value again; this gives loop 2 at 2.
    done = true;
    loop = n - 1;
    local = m_Duration;
  } else {
    // For loops of 2 seconds, p = 5 gives loop 2 and 1 second into it.
    loop = static_cast<int>(std::floor(p / m_Duration));
    local = p - static_cast<double>(loop) * m_Duration;
  }
  const bool forward = !(m_LoopType == LoopType::Yoyo && loop % 2 == 1);
  Goto(local, loop, forward);
  if (m_State != State::Killed && m_OnUpdate) m_OnUpdate();
  return done;
}

// A backward loop mirrors the time before easing, so the motion runs in reverse along the same
// curve: a quarter into it, f is 0.75 and OutQuad gives 0.9375. A zero length counts as the end of
// the loop.
void Tween::Goto(double local, int loop, bool forward) {
  const float raw = m_Duration > 0 ? Clamp01(static_cast<float>(local / m_Duration)) : 1;
  const float f = forward ? raw : 1 - raw;
  Apply(f, Evaluate(m_Ease, f), m_LoopType == LoopType::Incremental ? loop : 0);
}

// ---- Sequence

SequencePtr Sequence::Create() {
  auto s = std::make_shared<Sequence>();
  // Without a live scene the sequence has no manager, and the caller is its sole owner.
  if (Scene* scene = Scene::LiveOrNone("Sequence")) scene->tweens().Add(s);
  return s;
}

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

// The room a tween takes on the timeline: a delay of 0.5 and 2 loops of 1 second take 2.5. An
// endless tween counts as one loop to keep this finite.
double Sequence::Length(const Tween& t) {
  const int loops = t.m_Loops < 0 ? 1 : t.LoopCount();
  return t.m_Delay + static_cast<double>(t.m_Duration) * loops;
}

// Takes a tween out of its manager into this sequence. A tween that already plays somewhere
// else, or has ended, is refused.
bool Sequence::Adopt(const TweenPtr& t) {
  if (!t) return false;
  // A started sequence is refused too, because its length is fixed and MoveTo may be walking
  // through its items.
  if (t.get() == this || t->m_InSequence || !t->IsActive() || t->m_Started || m_Started) {
    Log::Write("tween: a sequence was given a tween that already plays or has ended; ignored");
    return false;
  }
  // The manager's pointer goes away here; the caller's `t` keeps the tween alive.
  if (t->m_Manager) t->m_Manager->Remove(t.get());
  t->m_InSequence = true;
  if (t->m_Loops < 0) t->m_Loops = 1;  // an endless child would make an endless timeline
  if (t->m_SpeedBased) {
    const float speed = t->m_Duration;
    // Begin has not run yet, so the distance is measured from the current value.
    t->m_Duration = speed > 0 ? t->Distance(true) / speed : 0;
  }
  return true;
}

// Items stay sorted by time, and one with an equal time goes behind those already there, so
// callbacks at the same moment run in the order added. The length grows to the latest end and does
// not shrink: 1 second appended at 0 and 2 seconds joined to it make 2, where the next Append
// starts.
void Sequence::Place(double at, TweenPtr t, std::function<void()> call) {
  Item item{at < 0 ? 0 : at, std::move(t), std::move(call)};
  auto pos = m_Items.begin();
  while (pos != m_Items.end() && pos->at <= item.at) ++pos;
  m_LastStart = item.at;
  const double end = item.at + (item.tween ? Length(*item.tween) : 0);
  if (end > m_Duration) m_Duration = static_cast<float>(end);
  m_Items.insert(pos, std::move(item));
}

void Sequence::Shift(double by) {
  for (auto& item : m_Items) item.at += by;
  m_Duration = static_cast<float>(m_Duration + by);
}

SequencePtr Sequence::Append(TweenPtr t) {
  if (Adopt(t)) Place(m_Duration, std::move(t), nullptr);
  return Self();
}
SequencePtr Sequence::Join(TweenPtr t) {
  if (Adopt(t)) Place(m_LastStart, std::move(t), nullptr);
  return Self();
}
SequencePtr Sequence::Insert(float at, TweenPtr t) {
  if (Adopt(t)) Place(at, std::move(t), nullptr);
  return Self();
}
SequencePtr Sequence::Prepend(TweenPtr t) {
  if (!Adopt(t)) return Self();
  // Adopt comes first because it can change the length, and Shift comes before Place so that the
  // new tween is not moved along with the others.
  Shift(Length(*t));
  Place(0, std::move(t), nullptr);
  return Self();
}
SequencePtr Sequence::AppendInterval(float seconds) {
  if (!m_Started && seconds > 0) {
    // An interval has no item, but a following Join starts with it: at length 2, an interval of
    // 0.5 puts Join at 2 and Append at 2.5.
    m_LastStart = m_Duration;
    m_Duration += seconds;
  }
  return Self();
}
SequencePtr Sequence::PrependInterval(float seconds) {
  if (!m_Started && seconds > 0) Shift(seconds);
  return Self();
}
SequencePtr Sequence::AppendCallback(std::function<void()> fn) {
  if (!m_Started && fn) Place(m_Duration, nullptr, std::move(fn));
  return Self();
}
SequencePtr Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (!m_Started && fn) Place(at, nullptr, std::move(fn));
  return Self();
}

// These setters hide the base ones, which are not virtual, so that a chain keeps the type that has
// Append and Join.
SequencePtr Sequence::SetLoops(int loops, LoopType type) {
  Tween::SetLoops(loops, type);
  return Self();
}
SequencePtr Sequence::SetDelay(float seconds) {
  Tween::SetDelay(seconds);
  return Self();
}
SequencePtr Sequence::SetTarget(const void* target) {
  Tween::SetTarget(target);
  return Self();
}
SequencePtr Sequence::SetId(std::string id) {
  Tween::SetId(std::move(id));
  return Self();
}
SequencePtr Sequence::SetLink(const GameObject* object) {
  Tween::SetLink(object);
  return Self();
}
SequencePtr Sequence::OnComplete(std::function<void()> fn) {
  Tween::OnComplete(std::move(fn));
  return Self();
}
SequencePtr Sequence::OnUpdate(std::function<void()> fn) {
  Tween::OnUpdate(std::move(fn));
  return Self();
}
SequencePtr Sequence::OnKill(std::function<void()> fn) {
  Tween::OnKill(std::move(fn));
  return Self();
}

std::vector<TweenPtr> Sequence::children() const {
  std::vector<TweenPtr> out;
  for (const auto& item : m_Items)
    if (item.tween) out.push_back(item.tween);
  return out;
}

// A long frame can pass several loops. Going from loop 0 to loop 2 plays loops 0 and 1 to their
// ends before moving to `s`; the guard bounds this work when loops are extremely short.
void Sequence::Goto(double local, int loop, bool forward) {
  const double s = forward ? local : m_Duration - local;
  if (loop < m_Loop) m_Loop = loop;  // rewound by an outer sequence
  // Loops passed since the last frame are played out, so their callbacks run in order.
  for (int guard = 0; m_Loop < loop && guard < 100000 && m_State == State::Active; ++guard) {
    const bool wasForward = !(m_LoopType == LoopType::Yoyo && m_Loop % 2 == 1);
    MoveTo(wasForward ? m_Duration : 0);
    ++m_Loop;
    // A Yoyo loop begins where the last one ended, so it needs no rewind.
    if (m_LoopType != LoopType::Yoyo) Rewind();
  }
  if (m_State == State::Active) MoveTo(s);
}

// Puts the timeline at `s`: forwards, children and callbacks in time order; backwards, the
// children in reverse order and no callbacks.
void Sequence::MoveTo(double s) {
  const TweenPtr self = shared_from_this();
  const double from = m_Pos;
  m_Pos = s;
  if (s >= from) {
    for (size_t i = 0; i < m_Items.size() && m_State == State::Active; ++i) {
      // The reference stays valid through callbacks, since a started sequence takes no new items.
      Item& item = m_Items[i];
      if (item.at > s) break;
      if (item.call) {
        // Strictly later than `from`, so a callback on the position where the last frame stopped
        // does not run again. The starting position of -1 lets one at time 0 run.
        if (item.at > from) item.call();
        continue;
      }
      Tween& child = *item.tween;
      if (child.m_State != State::Active) continue;
      // A child that ended before this step is left alone, so it does not overwrite a later tween
      // of the same value.
      if (child.m_ReachedEnd && from >= item.at + Length(child)) continue;
      const bool done = child.Seek(s - item.at);
      if (done && !child.m_ReachedEnd) {
        // The child stays Active after its end so that later loops can play it again; this flag
        // keeps its completion from running each frame.
        child.m_ReachedEnd = true;
        if (child.m_OnComplete && child.m_State == State::Active) child.m_OnComplete();
      } else if (!done) {
        child.m_ReachedEnd = false;
      }
    }
    return;
  }
  for (size_t i = m_Items.size(); i-- > 0 && m_State == State::Active;) {
    Item& item = m_Items[i];
    // A child that starts after `from` was not reached yet, so there is nothing to undo.
    if (!item.tween || item.at > from || item.tween->m_State != State::Active) continue;
    if (s >= item.at + Length(*item.tween)) continue;  // was and stays at its end
    item.tween->m_ReachedEnd = false;
    // When `s` lies before the child, the clamp to 0 takes it back to its start.
    item.tween->Seek(std::max(0.0, s - item.at));
  }
}

// Back to the start for the next loop: every child shows its start value again (the earliest
// last, so it wins where two animate the same value).
void Sequence::Rewind() {
  for (size_t i = m_Items.size(); i-- > 0;) {
    Tween* child = m_Items[i].tween.get();
    if (!child || !child->m_Started || child->m_State != State::Active) continue;
    child->m_ReachedEnd = false;
    // The end of the delay is time 0 of the child's first loop.
    child->Seek(child->m_Delay);
  }
  // Below 0 again, so that callbacks at time 0 also run in the next loop.
  m_Pos = -1;
}

// Finish has already set the sequence's own state. On a kill each active child goes through Finish
// as well, which runs its OnKill and lets a nested sequence pass the kill on to its own children.
void Sequence::OnFinished(bool completed) {
  for (auto& item : m_Items) {
    if (!item.tween || item.tween->m_State != State::Active) continue;
    if (completed)
      item.tween->m_State = State::Completed;
    else
      item.tween->Finish(false);
  }
}

}  // namespace engine
