/*
 * Keeps two lists, delayed calls and coroutine routines, and runs whatever is due when the frame
 * loop calls Update and later EndOfFrame. BeginFrame has to set the frame number first, because
 * waits are measured against it. Code run from here may start, stop or cancel entries in the same
 * lists, so cancelling only marks an entry: a call loses its function, a routine becomes dead.
 * Marked calls are dropped by Update and dead routines by Sweep, which holds off while m_Depth
 * shows that a routine or a pass is still on the stack.
 */
#include "platform/Scheduler.h"

#include <algorithm>

namespace engine {

// A coroutine handle does not own its frame, so routines still suspended here must be destroyed by
// hand or their locals would leak.
Scheduler::~Scheduler() {
  for (auto& r : m_Running)
    if (r.handle) r.handle.destroy();
}

void Scheduler::Invoke(Component* owner, const std::string& name, double due,
                       std::function<void()> fn) {
  m_Calls.push_back({owner, name, due, m_Order++, std::move(fn)});
}

// Clears every matching call, not just the first. The entry stays until the end of the next
// Update, so a call can cancel others while the due ones are being run.
void Scheduler::CancelInvoke(Component* owner, const std::string& name) {
  for (auto& c : m_Calls)
    if (c.owner == owner && c.name == name) c.fn = nullptr;
}

void Scheduler::CancelInvoke(Component* owner) {
  for (auto& c : m_Calls)
    if (c.owner == owner) c.fn = nullptr;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
  return std::any_of(m_Calls.begin(), m_Calls.end(), [&](const Call& c) {
    return c.fn && c.owner == owner && c.name == name;
  });
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine, double now) {
  Routine::Handle h = routine.Release();
  // An empty routine gives 0, which no real routine has because ids start at 1.
  if (!h) return 0;
  const RoutineHandle id = m_NextId++;
  m_Running.push_back({id, owner, h, 0, m_Frame});
  // Runs synchronously up to its first wait. The element may move while it runs (a routine that
  // starts another), so it is found again by id.
  ++m_Depth;
  h.resume();
  --m_Depth;
  auto it = std::find_if(m_Running.begin(), m_Running.end(), [&](const Running& r) { return r.id == id; });
  // A routine may stop itself during its first run; it is then already dead and must not be given
  // a new wait.
  if (it != m_Running.end() && !it->dead) {
    if (h.done()) {
      it->dead = true;
    } else {
      auto& w = h.promise().wait;
      it->resumeAt = now + w.seconds;
      it->startedFrame = m_Frame;
    }
  }
  if (m_Depth == 0) Sweep();
  return id;
}

void Scheduler::Stop(RoutineHandle handle) {
  for (auto& r : m_Running)
    if (r.id == handle) r.dead = true;
  // Inside a running routine or pass the frame is left alone; the sweep that follows once the
  // depth is back to 0 destroys it.
  if (m_Depth == 0) Sweep();
}

void Scheduler::StopAll(const Component* owner) {
  for (auto& r : m_Running)
    if (r.owner == owner) r.dead = true;
  if (m_Depth == 0) Sweep();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(m_Running.begin(), m_Running.end(),
                     [&](const Running& r) { return r.id == handle && !r.dead; });
}

size_t Scheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(m_Running.begin(), m_Running.end(),
                                           [](const Running& r) { return !r.dead; }));
}

bool Scheduler::Ready(const Running& r, double now, int64_t frame) const {
  const auto& w = r.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::None: return true;
    // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which still
    // meets a resume time of 1.0.
    case WaitKind::Seconds: return now >= r.resumeAt - 1e-9;
    case WaitKind::NextFrame: return frame > r.startedFrame;
    case WaitKind::EndOfFrame: return false;  // resumed by EndOfFrame only
    case WaitKind::Until: return w.condition && w.condition();
  }
  return false;
}

void Scheduler::Resume(Running& r, double now, int64_t frame) {
  const RoutineHandle id = r.id;
  Routine::Handle h = r.handle;
  // The old wait is cleared first, so a condition that has been met is not kept for the next one.
  h.promise().wait = {};
  ++m_Depth;
  h.resume();
  --m_Depth;
  // `r` may have moved; find it again.
  for (auto& x : m_Running) {
    if (x.id != id) continue;
    if (h.done()) {
      x.dead = true;
    } else if (!x.dead) {
      // Counted from this frame's time, not from the previous resume time, so lateness adds up: a
      // 1 second wait resumed at 1.02 is next due at 2.02.
      x.resumeAt = now + h.promise().wait.seconds;
      x.startedFrame = frame;
    }
    break;
  }
}

void Scheduler::Update(double now) {
  const int64_t frame = m_Frame;
  ++m_Depth;
  // Delayed calls, earliest due first; calls added while running wait for the next frame.
  std::vector<size_t> due;
  for (size_t i = 0; i < m_Calls.size(); ++i)
    if (m_Calls[i].fn && m_Calls[i].due <= now + 1e-9) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return m_Calls[a].due != m_Calls[b].due ? m_Calls[a].due < m_Calls[b].due
                                            : m_Calls[a].order < m_Calls[b].order;
  });
  // Calls are looked up again by their order number, since a running call may append to m_Calls
  // and move its elements.
  std::vector<uint64_t> dueOrders;
  for (size_t i : due) dueOrders.push_back(m_Calls[i].order);
  for (uint64_t order : dueOrders) {
    auto it = std::find_if(m_Calls.begin(), m_Calls.end(), [&](const Call& c) { return c.order == order; });
    // An earlier call of this same pass may have cancelled this one.
    if (it == m_Calls.end() || !it->fn) continue;
    // Moved out before it runs, so the function survives a reallocation of m_Calls, and IsInvoking
    // already answers false while it runs.
    auto fn = std::move(it->fn);
    it->fn = nullptr;
    fn();
  }
  m_Calls.erase(std::remove_if(m_Calls.begin(), m_Calls.end(), [](const Call& c) { return !c.fn; }),
                m_Calls.end());
  // Timed steps that were waiting before this frame.
  const size_t count = m_Running.size();
  for (size_t i = 0; i < count && i < m_Running.size(); ++i) {
    Running& r = m_Running[i];
    // Nothing resumes in the frame it began waiting in (but at the end of that frame).
    if (r.dead || r.startedFrame == frame) continue;
    if (Ready(r, now, frame)) Resume(m_Running[i], now, frame);
  }
  --m_Depth;
  Sweep();
}

void Scheduler::EndOfFrame(double now) {
  const int64_t frame = m_Frame;
  ++m_Depth;
  const size_t count = m_Running.size();
  for (size_t i = 0; i < count && i < m_Running.size(); ++i) {
    Running& r = m_Running[i];
    // Each entry is visited once, so a routine that waits for the end of the frame again is
    // resumed in the next frame.
    if (!r.dead && r.handle.promise().wait.kind == WaitKind::EndOfFrame) Resume(r, now, frame);
  }
  --m_Depth;
  Sweep();
}

void Scheduler::Sweep() {
  if (m_Depth != 0) return;  // never destroy a frame that may be running
  for (auto& r : m_Running)
    if (r.dead && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  m_Running.erase(std::remove_if(m_Running.begin(), m_Running.end(),
                                 [](const Running& r) { return !r.handle; }),
                  m_Running.end());
}

}  // namespace engine
