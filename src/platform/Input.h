#pragma once
// One touch (multi-touch is off), a few keys and typed text.
//
// The front end (or a test) pushes pointer, key and text events at any time; BeginFrame turns
// them into the touch of this frame. One press or release is taken per frame, so a press and a
// release that arrive in the same frame still give one frame of Began and one of Ended; key and
// text events queued behind a press or release wait for the next frame, so their order holds.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  Vec2 position;  // screen pixels, origin bottom-left
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int fingerId = 0;
  bool operator==(const Touch&) const = default;
};

// Back is Escape and Android's back key; Backspace and Enter edit the focused text input.
enum class Key { Back, R, Backspace, Enter };

// One pointer or key event as BeginFrame took it (typed text is not kept).
struct InputEvent {
  enum class Kind : uint8_t { Down, Move, Up, Cancel, Key };
  Kind kind = Kind::Down;
  Vec2 position;  // Down, Move, Up: screen pixels
  Key key = Key::Back;
  bool operator==(const InputEvent&) const = default;
};

class Input {
 public:
  // Pushed by the front end; positions in screen pixels with the origin at the bottom left.
  void PointerDown(Vec2 p) { m_Events.push_back({EventKind::Down, p, Key::Back, {}}); }
  void PointerMove(Vec2 p) { m_Events.push_back({EventKind::Move, p, Key::Back, {}}); }
  void PointerUp(Vec2 p) { m_Events.push_back({EventKind::Up, p, Key::Back, {}}); }
  void PointerCancel() { m_Events.push_back({EventKind::Cancel, m_Touch.position, Key::Back, {}}); }
  // A key press: Back, R, Backspace or Enter.
  void KeyDown(Key k) { m_Events.push_back({EventKind::Key, {}, k, {}}); }
  // Text the user typed (UTF-8, already composed by the platform's text input).
  void TextInput(std::string utf8) { m_Events.push_back({EventKind::Text, {}, Key::Back, std::move(utf8)}); }

  // Called by the scene at the start of each frame.
  void BeginFrame();

  int touchCount() const { return m_Active ? 1 : 0; }
  const Touch& GetTouch(int) const { return m_Touch; }
  bool GetKeyDown(Key k) const { return m_Keys[static_cast<size_t>(k)]; }
  // The text typed this frame in order, with '\b' for each Backspace and '\n' for each Enter.
  const std::string& inputString() const { return m_InputString; }
  // Mouse-style reading of the same pointer.
  bool GetMouseButtonDown() const { return m_Active && m_Touch.phase == TouchPhase::Began; }
  bool GetMouseButton() const { return m_Active && m_Touch.phase != TouchPhase::Ended && m_Touch.phase != TouchPhase::Canceled; }
  bool GetMouseButtonUp() const { return m_Active && (m_Touch.phase == TouchPhase::Ended || m_Touch.phase == TouchPhase::Canceled); }
  Vec2 mousePosition() const { return m_Touch.position; }
  bool multiTouchEnabled = false;

  // The pointer and key events the last BeginFrame took, in order: pushed again before the
  // same frame of a fresh scene they give the same touch and keys.
  const std::vector<InputEvent>& taken() const { return m_Taken; }
  // The touch as it stands (active or not), and putting one back: a replay starts from the
  // finger the recorded game had down at that moment.
  bool touchActive() const { return m_Active; }
  void RestoreTouch(bool active, const Touch& touch) {
    m_Active = active;
    m_Touch = touch;
  }
  void Push(const InputEvent& e) { m_Events.push_back({static_cast<EventKind>(e.kind), e.position, e.key, {}}); }

 private:
  // The first five in InputEvent::Kind's order.
  enum class EventKind { Down, Move, Up, Cancel, Key, Text };
  struct Event {
    EventKind kind;
    Vec2 position;
    Key key = Key::Back;
    std::string text;
  };
  static constexpr size_t kKeyCount = 4;
  std::deque<Event> m_Events;
  Touch m_Touch;
  bool m_Active = false;
  std::array<bool, kKeyCount> m_Keys{};
  std::string m_InputString;
  std::vector<InputEvent> m_Taken;
};

}  // namespace engine
