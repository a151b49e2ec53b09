/*
 * Narrows the physics stay callback to objects tagged Hexagon whose block state is NONE, then asks
 * the controller to end the game if it is in SHOOT.
 */
#include "board/DeadLine.h"

#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "platform/GameObject.h"
#include "platform/physics/Physics2D.h"

void DeadLine::OnTriggerStay(engine::Collider2D* other) {
  if (other) Touch(other->gameObject());
}

void DeadLine::Touch(engine::GameObject* other) {
  if (!other || other->tag != "Hexagon") return;
  GameManager& gm = m_Links.value().game;
  const Hexagon* h = other->GetComponent<Hexagon>();
  if (h && h->m_State == HexagonState::NONE && gm.State() == GameState::SHOOT) gm.EndGame();
}
