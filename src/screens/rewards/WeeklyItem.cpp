#include "screens/rewards/WeeklyItem.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "screens/rewards/WeeklyUI.h"

void WeeklyItem::SetImg(int kind) {
  const WeeklyUI* ui = WeeklyUI::Instance;
  if (!m_img || !ui || kind < 0 || kind >= static_cast<int>(ui->itemSprites.size())) return;
  m_img->sprite = ui->itemSprites[kind];
}

void WeeklyItem::SetText(int count) {
  if (m_txt) m_txt->SetText(std::to_string(count));
}
