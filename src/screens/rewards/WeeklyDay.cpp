/*
 * Draws one day cell of the weekly screen from the streak position and the reward table. Refresh
 * sets up the whole cell, while ShowItem makes only the change from box to reward at the end of
 * the box animation. Both need `screen` set.
 */
#include "screens/rewards/WeeklyDay.h"

#include <string>

#include "data/GameDataManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "screens/rewards/WeeklyItem.h"
#include "screens/rewards/WeeklyUI.h"
#include "screens/ScreenParts.h"
#include "services/TmpLocalization.h"

void WeeklyDay::Refresh(int index) {
  const WeeklyUI& ui = *screen;
  const GameDataManager& data = ui.Links().data;
  if (index < 0 || index >= GameDataManager::kWeeklyDays) return;
  const int resultDay = data.resultDay;
  if (weeklyItem) {
    weeklyItem->SetImg(ui.weekenditem[index][0]);
    weeklyItem->SetText(ui.weekenditem[index][1]);
  }
  if (m_txt) {
    m_txt->key = index == resultDay       ? "today"
                 : index == resultDay + 1 ? "tomorrow"
                                          : "day" + std::to_string(index + 1);
    m_txt->Localize();
  }
  const bool today = index == resultDay;
  if (m_img) m_img->color = today ? ui.highlightColor : ui.normalColor;
  // weekendGet equals resultDay until today's reward is collected, which raises it. With both at
  // 2, cells 0 and 1 are revealed; at 3, cell 2 is too.
  const bool revealed = index < resultDay || (today && data.weeklyData.weekendGet != resultDay);
  ScreenParts::Show(item, revealed);
  ScreenParts::Show(box, !revealed);
}

void WeeklyDay::ShowItem() {
  ScreenParts::Show(box, false);
  ScreenParts::Show(item, true);
  if (m_img) m_img->color = screen->normalColor;
}
