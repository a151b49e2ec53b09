/*
 * Turns queued events into one frame's touch, key flags and typed text, which the getters then
 * report until the next call. Events are taken in order, and the first press or release that takes
 * effect stops the loop, leaving the rest queued.
 */
#include "platform/Input.h"

namespace engine {

void Input::BeginFrame() {
  m_Keys.fill(false);
  m_InputString.clear();
  m_Taken.clear();
  // A touch that ended last frame is gone now.
  if (m_Active && (m_Touch.phase == TouchPhase::Ended || m_Touch.phase == TouchPhase::Canceled))
    m_Active = false;
  const Vec2 before = m_Touch.position;
  bool phaseSet = false;
  if (m_Active) m_Touch.phase = TouchPhase::Stationary;
  while (!m_Events.empty() && !phaseSet) {
    const Event& e = m_Events.front();
    // Recorded even if ignored below, so a replay meets the same sequence. The cast relies on both
    // enums sharing their order; Text has no counterpart.
    if (e.kind != EventKind::Text) m_Taken.push_back({static_cast<InputEvent::Kind>(e.kind), e.position, e.key});
    switch (e.kind) {
      case EventKind::Key:
        m_Keys[static_cast<size_t>(e.key)] = true;
        if (e.key == Key::Backspace) m_InputString += '\b';
        if (e.key == Key::Enter) m_InputString += '\n';
        break;
      case EventKind::Text: m_InputString += e.text; break;
      case EventKind::Move:
        if (m_Active) m_Touch.position = e.position;
        break;
      case EventKind::Down:
        if (m_Active) break;  // a second finger: multi-touch is off
        m_Active = true;
        m_Touch = Touch{e.position, {}, TouchPhase::Began, 0};
        phaseSet = true;
        break;
      case EventKind::Up:
      case EventKind::Cancel:
        if (!m_Active) break;
        m_Touch.position = e.position;
        m_Touch.phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        phaseSet = true;
        break;
    }
    m_Events.pop_front();
  }
  // Several moves merge into one: from (0, 0) through (5, 0) to (9, 0) reports Moved with delta
  // (9, 0), while a return to the start stays Stationary.
  if (m_Active && !phaseSet && m_Touch.phase == TouchPhase::Stationary && !(m_Touch.position == before))
    m_Touch.phase = TouchPhase::Moved;
  m_Touch.deltaPosition = m_Touch.phase == TouchPhase::Began ? Vec2{} : m_Touch.position - before;
}

}  // namespace engine
