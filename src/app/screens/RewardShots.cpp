// The screenshot set-ups of the daily bonus and the weekly attendance (ScreenShots.h).
#include "app/screens/ScreenShots.h"
#include "data/GameDataManager.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "screens/rewards/DailyUI.h"
#include "screens/rewards/WeeklyUI.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"

namespace app::shots {
namespace {

constexpr float kStep = 1.0f / 60.0f;

DailyUI* OpenDaily() {
  if (!TitleUI::Instance) return nullptr;
  TitleUI::Instance->Daily();
  return OnTop(ScreenId::Daily) ? DailyUI::Instance : nullptr;
}

}  // namespace

void CloseWeekly() {
  if (UIManager::Instance && UIManager::Instance->IsOpen(ScreenId::Weekly) && WeeklyUI::Instance)
    WeeklyUI::Instance->ExitButtonClick();
}

bool Daily(int rewards) {
  DailyUI* daily = OpenDaily();
  if (!daily) return false;
  for (int i = 0; i < rewards; ++i) {
    daily->AdEvent();
    daily->NextBtn();
  }
  if (UIManager::Instance->IsOpen(ScreenId::OneMore)) daily->NoBtn();
  return OnTop(ScreenId::Daily);
}

bool DailyGet() {
  DailyUI* daily = OpenDaily();
  if (!daily) return false;
  daily->AdEvent();
  return OnTop(ScreenId::DailyGet);
}

bool OneMore() {
  DailyUI* daily = OpenDaily();
  if (!daily) return false;
  daily->AdEvent();
  daily->NextBtn();
  return OnTop(ScreenId::OneMore);
}

bool WeeklyChest() {
  if (!Weekly(false) || !WeeklyUI::Instance) return false;
  WeeklyUI::Instance->GetButtonClick();
  return OnTop(ScreenId::Weekly);
}

bool Weekly(bool counting) {
  UIManager* ui = UIManager::Instance;
  GameDataManager* data = GameDataManager::Instance;
  if (!ui || !data) return false;
  if (!ui->IsOpen(ScreenId::Weekly)) {
    if (!data->CheckWeekendReward()) return false;
    ui->Open(ScreenId::Weekly);
  }
  WeeklyUI* weekly = WeeklyUI::Instance;
  if (!weekly) return false;
  if (counting) {
    // Collected, played on to the middle of the count-up and held there.
    weekly->GetButtonClick();
    engine::Scene& scene = engine::Scene::Live("the weekly screen's picture");
    for (int frame = 0; frame < 600 && weekly->countsShown.size() < 5; ++frame) scene.Tick(kStep);
    if (!weekly->HoldCount()) return false;
  }
  return OnTop(ScreenId::Weekly);
}

}  // namespace app::shots
