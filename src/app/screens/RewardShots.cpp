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

// Presses the title's own button and returns nullptr if the daily screen did not come out on top,
// so callers can give up early.
DailyUI* OpenDaily(engine::Scene& scene) {
  scene.Get<TitleUI>().Daily();
  return OnTop(scene, ScreenId::Daily) ? &scene.Get<DailyUI>() : nullptr;
}

}  // namespace

// Leaves through the screen's own exit handler, and does nothing when the screen is not open.
void CloseWeekly(engine::Scene& scene) {
  if (scene.Get<UIManager>().IsOpen(ScreenId::Weekly)) scene.Get<WeeklyUI>().ExitButtonClick();
}

bool Daily(engine::Scene& scene, int rewards) {
  DailyUI* daily = OpenDaily(scene);
  if (!daily) return false;
  // Each turn takes one reward and dismisses its pop-up; with 0 rewards the screen stays as it
  // opened.
  for (int i = 0; i < rewards; ++i) {
    daily->AdEvent();
    daily->NextBtn();
  }
  // An offer still open after the last NextBtn would lie on top and fail the check below.
  if (scene.Get<UIManager>().IsOpen(ScreenId::OneMore)) daily->NoBtn();
  return OnTop(scene, ScreenId::Daily);
}

bool DailyGet(engine::Scene& scene) {
  DailyUI* daily = OpenDaily(scene);
  if (!daily) return false;
  daily->AdEvent();
  return OnTop(scene, ScreenId::DailyGet);
}

bool OneMore(engine::Scene& scene) {
  DailyUI* daily = OpenDaily(scene);
  if (!daily) return false;
  daily->AdEvent();
  daily->NextBtn();
  return OnTop(scene, ScreenId::OneMore);
}

bool WeeklyChest(engine::Scene& scene) {
  if (!Weekly(scene, false)) return false;
  scene.Get<WeeklyUI>().GetButtonClick();
  return OnTop(scene, ScreenId::Weekly);
}

bool Weekly(engine::Scene& scene, bool counting) {
  UIManager& ui = scene.Get<UIManager>();
  if (!ui.IsOpen(ScreenId::Weekly)) {
    // With no reward due the set-up fails before anything is opened.
    if (!scene.Get<GameDataManager>().CheckWeekendReward()) return false;
    ui.Open(ScreenId::Weekly);
  }
  WeeklyUI& weekly = scene.Get<WeeklyUI>();
  if (counting) {
    // Collected, played on to the middle of the count-up and held there.
    weekly.GetButtonClick();
    // Stops once five counts have been shown, or after 600 ticks of 1/60 s, ten seconds of scene
    // time, so a stalled count cannot loop forever.
    for (int frame = 0; frame < 600 && weekly.countsShown.size() < 5; ++frame) scene.Tick(kStep);
    if (!weekly.HoldCount()) return false;
  }
  return OnTop(scene, ScreenId::Weekly);
}

}  // namespace app::shots
