#include "screens/UIManager.h"

#include <algorithm>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "screens/ExitUI.h"
#include "screens/ScreenInit.h"
#include "screens/UIExtension.h"

namespace {

// The screen objects by id, in the order of ScreenId.
using Field = engine::GameObject* UIManager::*;
constexpr Field kFields[kScreenIdCount] = {
    &UIManager::titleUI,   &UIManager::introUI,      &UIManager::settingUI,          &UIManager::loginUI,
    &UIManager::itemInfoUI, &UIManager::numberSelectUI, &UIManager::itemShopUI,       &UIManager::gameUI,
    &UIManager::boostUI,   &UIManager::continueUI,   &UIManager::pauseUI,            &UIManager::reviveUI,
    &UIManager::resultUI,  &UIManager::rewardUI,     &UIManager::recordUI,           &UIManager::coinShopUI,
    &UIManager::rateUI,    &UIManager::exitUI,       &UIManager::rankUI,             &UIManager::avatarUI,
    &UIManager::tournamentUI, &UIManager::helpUI,    &UIManager::tournamentResultUI, &UIManager::tournamentRewardUI,
    &UIManager::dailyUI,   &UIManager::dailyGetUI,   &UIManager::oneMoreUI,          &UIManager::weeklyUI,
    &UIManager::noticeUI,
};

size_t Index(ScreenId id) { return static_cast<size_t>(id); }

}  // namespace

UIManager::~UIManager() = default;

void UIManager::Awake() {
  uiList.clear();
}

void UIManager::Start() {
  // The intro cover's own start step reads the title screen, so the title opens first.
  Open(ScreenId::Title);
  Open(ScreenId::Intro);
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
  // A screen without a Back action (the intro cover, the boost offer, the tap-to-continue
  // overlay, the reward pop-up, the weekly and tournament reward screens) is closed only by its
  // own buttons.
  if (const std::optional<ScreenId> id = ScreenIdOf(target)) ScreenOperations::Run(m_Backs[Index(*id)]);
}

engine::GameObject* UIManager::Screen(ScreenId id) const { return this->*kFields[Index(id)]; }

void UIManager::SetScreen(ScreenId id, engine::GameObject* screen) { this->*kFields[Index(id)] = screen; }

bool UIManager::Open(ScreenId id) {
  engine::GameObject* screen = Screen(id);
  if (!screen) {
    engine::Log::Write(std::string("UIManager: ") + ScreenName(id) + " is not in the scene and cannot be opened");
    return false;
  }
  UIExtension::ActivateUI(screen);
  return true;
}

void UIManager::Close(ScreenId id) { UIExtension::DeactivateUI(Screen(id)); }

bool UIManager::IsOpen(ScreenId id) const {
  return std::find(uiList.begin(), uiList.end(), ScreenName(id)) != uiList.end();
}

void UIManager::SetBack(ScreenId id, BackAction back) { m_Backs[Index(id)] = std::move(back); }

void UIManager::InitOpened(ScreenId id) {
  engine::GameObject* screen = Screen(id);
  if (ScreenInit* init = screen ? screen->GetComponent<ScreenInit>() : nullptr) init->Init();
}

void UIManager::TitleBack() {
  // While the title's loading cover is up the login is still running; quitting is not offered.
  if (ScreenOperations::Ask(operations.titleLoading)) return;
  // Without a confirmation to open, closing the title would leave no screen at all.
  if (!exitUI) return;
  Close(ScreenId::Title);
  Open(ScreenId::Exit);
  if (nativeAdUI0) {
    nativeAdUI0->SetParent(exitUI);
    nativeAdUI0->transform().SetAnchoredPosition(kExitNativeAdPosition);
  }
}
