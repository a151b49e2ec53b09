// The items' touch handlers on a block: arming replaces the block's whole handler list with one
// pointer-down handler, so a block armed for one item no longer answers the other.
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "platform/GameObject.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"

namespace {
void Arm(Hexagon& block, GameManager& game, void (GameManager::*tap)(Hexagon*)) {
  if (!block.eventTrigger)
    block.eventTrigger = &engine::EventTrigger::On(block.m_Img ? *block.m_Img->gameObject() : *block.gameObject());
  engine::EventTrigger& trigger = *block.eventTrigger;
  trigger.RemoveAllListeners();
  Hexagon* self = &block;
  trigger.AddListener(engine::EventTriggerType::PointerDown,
                      [self, &game, tap](const engine::PointerEventData&) { (game.*tap)(self); });
}
}  // namespace

void Hexagon::AddHammerListner() { Arm(*this, Game(), &GameManager::HammerTap); }

void Hexagon::AddNumberListner() { Arm(*this, Game(), &GameManager::NumberTap); }

void Hexagon::RemoveListners() {
  if (eventTrigger) eventTrigger->RemoveAllListeners();
}

void Hexagon::SetTouchable(bool touchable) {
  if (m_Img) m_Img->raycastTarget = touchable;
}
