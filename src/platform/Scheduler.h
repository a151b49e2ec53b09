#pragma once
// Delayed calls by name and resumable timed steps (see Routine.h), all on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace engine {

class Component;

class Scheduler {
 public:
  ~Scheduler();
  void Invoke(Component* owner, const std::string& name, double due, std::function<void()> fn);
  void CancelInvoke(Component* owner, const std::string& name);
  void CancelInvoke(Component* owner);  // all of the owner's
  bool IsInvoking(const Component* owner, const std::string& name) const;

  RoutineHandle Start(Component* owner, Routine routine, double now);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t runningCount() const;

  // The scene numbers its frames; a wait begun in frame N ends in frame N + 1 at the earliest
  // (or at the end of frame N for EndOfFrame).
  void BeginFrame(int64_t frame) { m_Frame = frame; }
  // Runs the delayed calls that are due (earliest first, then in the order they were asked),
  // then resumes the routines whose wait is over.
  void Update(double now);
  // Resumes the routines waiting for the end of the frame.
  void EndOfFrame(double now);

 private:
  struct Call {
    Component* owner;
    std::string name;
    double due;
    uint64_t order;
    std::function<void()> fn;
  };
  struct Running {
    RoutineHandle id;
    Component* owner;
    Routine::Handle handle;
    double resumeAt = 0;      // Seconds
    int64_t startedFrame = 0;  // NextFrame / EndOfFrame
    bool dead = false;
  };
  void Resume(Running& r, double now, int64_t frame);
  bool Ready(const Running& r, double now, int64_t frame) const;
  void Sweep();

  std::vector<Call> m_Calls;
  std::vector<Running> m_Running;
  uint64_t m_Order = 0;
  RoutineHandle m_NextId = 1;
  int64_t m_Frame = 0;
  int m_Depth = 0;  // > 0 while a routine or the frame passes run
};

}  // namespace engine
