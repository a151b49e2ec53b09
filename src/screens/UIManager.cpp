#include "screens/UIManager.h"

#include <algorithm>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "screens/ExitUI.h"
#include "screens/UIExtension.h"

namespace {

// The screens whose Back simply runs one of their own (or a related screen's) operations.
using Operation = ScreenOperations::Action ScreenOperations::*;
const std::pair<const char*, Operation> kBackTable[] = {
    {UIManager::kPauseUI, &ScreenOperations::pauseUIExit},
    {UIManager::kReviveUI, &ScreenOperations::reviveUIExit},
    {UIManager::kResultUI, &ScreenOperations::resultUIExit},
    {UIManager::kNumberSelectUI, &ScreenOperations::numberSelectUIExit},
    {UIManager::kItemInfoUI, &ScreenOperations::itemInfoUIExit},
    {UIManager::kItemShopUI, &ScreenOperations::itemShopUIExit},
    {UIManager::kSettingUI, &ScreenOperations::settingUIExit},
    {UIManager::kRecordUI, &ScreenOperations::recordUIExit},
    {UIManager::kCoinShopUI, &ScreenOperations::coinShopUIExit},
    {UIManager::kDailyUI, &ScreenOperations::dailyUIExit},
    {UIManager::kDailyGetUI, &ScreenOperations::dailyUINextBtn},
    {UIManager::kOneMoreUI, &ScreenOperations::dailyUINoBtn},
    {UIManager::kRankUI, &ScreenOperations::rankUIExit},
    {UIManager::kLoginUI, &ScreenOperations::loginUIExit},
    {UIManager::kAvatarUI, &ScreenOperations::avatarUIClickChange},
    {UIManager::kHelpUI, &ScreenOperations::tournamentUIHelpOk},
    {UIManager::kTournamentUI, &ScreenOperations::tournamentUIHome},
    {UIManager::kTournamentResult, &ScreenOperations::tournamentResultOk},
    {UIManager::kRateUI, &ScreenOperations::rateUIExit},
    {UIManager::kNoticeUI, &ScreenOperations::noticeUIExit},
};

}  // namespace

UIManager::~UIManager() = default;

void UIManager::Awake() {
  uiList.clear();
}

void UIManager::Start() {
  // The intro cover's own start step reads the title screen, so the title opens first.
  UIExtension::ActivateUI(titleUI);
  UIExtension::ActivateUI(introUI);
}

void UIManager::Update() {
  if (scene().input().GetKeyDown(engine::Key::Back) && !uiList.empty()) BackButton(Peek());
}

void UIManager::Push(const std::string& target) {
  if (std::find(uiList.begin(), uiList.end(), target) == uiList.end()) uiList.push_back(target);
}

void UIManager::Pop(const std::string& target) {
  const auto it = std::find(uiList.begin(), uiList.end(), target);
  if (it != uiList.end()) uiList.erase(it);
}

std::string UIManager::Peek() const { return uiList.empty() ? std::string() : uiList.back(); }

void UIManager::BackButton(const std::string& target) {
  if (target == kGameUI) {
    // During the tutorial Back must not pause the lesson.
    if (ScreenOperations::Ask(operations.tutorialPlay)) return;
    ScreenOperations::Run(operations.setLauncherUiTouch);
    ScreenOperations::Run(operations.gameUIPause);
    return;
  }
  if (target == kTitleUI) {
    TitleBack();
    return;
  }
  if (target == kExitUI) {
    scene().Get<ExitUI>().Stay();
    return;
  }
  for (const auto& [name, operation] : kBackTable) {
    if (target == name) {
      ScreenOperations::Run(operations.*operation);
      return;
    }
  }
  // Any other name (the intro cover, the boost offer, the tap-to-continue overlay, the reward
  // pop-up, the weekly and tournament reward screens) is closed only by its own buttons.
}

void UIManager::TitleBack() {
  // While the title's loading cover is up the login is still running; quitting is not offered.
  if (ScreenOperations::Ask(operations.titleLoading)) return;
  // Without a confirmation to open, closing the title would leave no screen at all.
  if (!exitUI) return;
  UIExtension::DeactivateUI(titleUI);
  UIExtension::ActivateUI(exitUI);
  if (nativeAdUI0) {
    nativeAdUI0->SetParent(exitUI);
    nativeAdUI0->transform().SetAnchoredPosition(kExitNativeAdPosition);
  }
}
