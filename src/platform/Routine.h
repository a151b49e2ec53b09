#pragma once
// Resumable timed steps as C++20 coroutines:
//
//   Routine Blink(Image* img) {
//     for (;;) { img->SetColor(red); co_await WaitSeconds(0.5f); img->SetColor(white);
//                co_await NextFrame(); co_await WaitUntil([&] { return ready; }); }
//   }
//   StartCoroutine(Blink(img));
//
// A routine runs synchronously up to its first co_await when it is started. The scheduler
// resumes it on the main thread: WaitSeconds after that much game time (checked once per frame,
// after Update), NextFrame on the next frame, EndOfFrame at the end of this frame (after the
// tweens and physics), WaitUntil on the first frame whose check holds (checked after Update).
// A stopped routine is destroyed where it waits and never resumes.
#include "platform/Coroutine.h"
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_Handle(h) {}
  Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); m_Handle = std::exchange(o.m_Handle, {}); }
    return *this;
  }
  ~Routine() { Reset(); }
  Handle Release() { return std::exchange(m_Handle, {}); }

 private:
  void Reset() {
    if (m_Handle) m_Handle.destroy();
    m_Handle = {};
  }
  Handle m_Handle;
};

// Awaitables. Each stores what it waits for in the promise and suspends.
struct WaitAwaitable {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
  void await_resume() const noexcept {}
};
inline WaitAwaitable WaitSeconds(float s) { return {{WaitKind::Seconds, s, {}}}; }
inline WaitAwaitable NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
inline WaitAwaitable EndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
inline WaitAwaitable WaitUntil(std::function<bool()> c) { return {{WaitKind::Until, 0, std::move(c)}}; }

// Names a started routine; 0 is none.
using RoutineHandle = uint64_t;

}  // namespace engine
