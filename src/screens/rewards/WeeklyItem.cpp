/*
 * Puts a reward's picture and amount on its widgets, taking the picture from the weekly screen's
 * shared sprite list.
 */
#include "screens/rewards/WeeklyItem.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "screens/rewards/WeeklyUI.h"

void WeeklyItem::SetImg(int kind) {
  if (!m_img || kind < 0 || kind >= static_cast<int>(screen->itemSprites.size())) return;
  m_img->sprite = screen->itemSprites[kind];
}

void WeeklyItem::SetText(int count) {
  if (m_txt) m_txt->SetText(std::to_string(count));
}
