#pragma once
// The trigger across the board's bottom: a resting block inside it ends the game, but only while
// the game waits for a shot (SHOOT). Flying, rising and merging blocks never end it.
#include <optional>

#include "board/BoardLinks.h"
#include "platform/Component.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class DeadLine : public engine::Component {
 public:
  // Handed once by the scene builder.
  void Wire(const BoardLinks& links) { m_Links.emplace(links); }
  void OnTriggerStay(engine::Collider2D* other) override;
  // What a stay of `other`'s object does.
  void Touch(engine::GameObject* other);

 private:
  std::optional<BoardLinks> m_Links;
};
