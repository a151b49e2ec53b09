#pragma once
// One touch (multi-touch is off), the Back key and the R key.
//
// The front end (or a test) pushes pointer events at any time; BeginFrame turns them into the
// touch of this frame. One press or release is taken per frame, so a press and a release that
// arrive in the same frame still give one frame of Began and one of Ended.
#include <deque>

#include "platform/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  Vec2 position;  // screen pixels, origin bottom-left
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int fingerId = 0;
};

enum class Key { Back, R };

class Input {
 public:
  // Pushed by the front end; positions in screen pixels with the origin at the bottom left.
  void PointerDown(Vec2 p) { m_Events.push_back({EventKind::Down, p}); }
  void PointerMove(Vec2 p) { m_Events.push_back({EventKind::Move, p}); }
  void PointerUp(Vec2 p) { m_Events.push_back({EventKind::Up, p}); }
  void PointerCancel() { m_Events.push_back({EventKind::Cancel, m_Touch.position}); }
  void KeyDown(Key k) { m_Events.push_back({k == Key::Back ? EventKind::Back : EventKind::R, {}}); }

  // Called by the scene at the start of each frame.
  void BeginFrame();

  int touchCount() const { return m_Active ? 1 : 0; }
  const Touch& GetTouch(int) const { return m_Touch; }
  bool GetKeyDown(Key k) const { return k == Key::Back ? m_Back : m_R; }
  // Mouse-style reading of the same pointer.
  bool GetMouseButtonDown() const { return m_Active && m_Touch.phase == TouchPhase::Began; }
  bool GetMouseButton() const { return m_Active && m_Touch.phase != TouchPhase::Ended && m_Touch.phase != TouchPhase::Canceled; }
  bool GetMouseButtonUp() const { return m_Active && (m_Touch.phase == TouchPhase::Ended || m_Touch.phase == TouchPhase::Canceled); }
  Vec2 mousePosition() const { return m_Touch.position; }
  bool multiTouchEnabled = false;

 private:
  enum class EventKind { Down, Move, Up, Cancel, Back, R };
  struct Event {
    EventKind kind;
    Vec2 position;
  };
  std::deque<Event> m_Events;
  Touch m_Touch;
  bool m_Active = false;
  bool m_Back = false, m_R = false;
};

}  // namespace engine
