#pragma once
// The stack of open screens. `uiList` holds the names of the screens opened through
// UIExtension::ActivateUI and not yet closed through DeactivateUI, in opening order, each at most
// once; the last is the top, and the Back key acts on it.
//
// A screen's name is the name of its scene object; the names below are compared by the game.
// Code opens and closes a screen by its id (Open, Close); the scene sets each screen's object
// and its Back action from its screen table.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/SingleInstance.h"
#include "platform/Math.h"
#include "screens/ScreenId.h"
#include "screens/ScreenOperations.h"

namespace engine {
class GameObject;
}

class UIManager : public engine::SingleInstance<UIManager> {
 public:
  static constexpr const char* kTitleUI = "TitleUI";
  static constexpr const char* kIntroUI = "IntroUI";
  static constexpr const char* kSettingUI = "SettingUI";
  static constexpr const char* kRecordUI = "RecordUI";
  static constexpr const char* kExitUI = "ExitUI";
  static constexpr const char* kGameUI = "GameUI";
  static constexpr const char* kPauseUI = "PauseUI";
  static constexpr const char* kReviveUI = "ReviveUI";
  static constexpr const char* kResultUI = "ResultUI";
  static constexpr const char* kItemInfoUI = "ItemInfoUI";
  static constexpr const char* kNumberSelectUI = "NumberSelectUI";
  static constexpr const char* kItemShopUI = "ItemShopUI";
  static constexpr const char* kBoostUI = "BoostUI";
  static constexpr const char* kRankUI = "RankUI";
  static constexpr const char* kLoginUI = "LoginUI";
  static constexpr const char* kAvatarUI = "AvatarUI";
  static constexpr const char* kTournamentUI = "TournamentUI";
  static constexpr const char* kHelpUI = "HelpUI";
  static constexpr const char* kTournamentResult = "TournamentResult";
  static constexpr const char* kTournamentRewardUI = "TournamentRewardUI";
  static constexpr const char* kDailyUI = "DailyUI";
  static constexpr const char* kDailyGetUI = "DailyGetUI";
  static constexpr const char* kOneMoreUI = "OneMoreUI";
  static constexpr const char* kCoinShopUI = "CoinShopUI";
  static constexpr const char* kNoticeUI = "NoticeUI";
  static constexpr const char* kRateUI = "RateUI";
  // Where the native-ad panel sits inside the quit confirmation.
  static constexpr engine::Vec2 kExitNativeAdPosition{0, 148};

  std::vector<std::string> uiList;

  // The screens, set in the scene.
  engine::GameObject* titleUI = nullptr;
  engine::GameObject* introUI = nullptr;
  engine::GameObject* settingUI = nullptr;
  engine::GameObject* recordUI = nullptr;
  engine::GameObject* exitUI = nullptr;
  engine::GameObject* gameUI = nullptr;
  engine::GameObject* continueUI = nullptr;
  engine::GameObject* pauseUI = nullptr;
  engine::GameObject* reviveUI = nullptr;
  engine::GameObject* resultUI = nullptr;
  engine::GameObject* itemInfoUI = nullptr;
  engine::GameObject* numberSelectUI = nullptr;
  engine::GameObject* itemShopUI = nullptr;
  engine::GameObject* boostUI = nullptr;
  engine::GameObject* rewardUI = nullptr;
  engine::GameObject* rankUI = nullptr;
  engine::GameObject* loginUI = nullptr;
  engine::GameObject* avatarUI = nullptr;
  engine::GameObject* tournamentUI = nullptr;
  engine::GameObject* helpUI = nullptr;
  engine::GameObject* tournamentResultUI = nullptr;
  engine::GameObject* tournamentRewardUI = nullptr;
  engine::GameObject* dailyUI = nullptr;
  engine::GameObject* dailyGetUI = nullptr;
  engine::GameObject* oneMoreUI = nullptr;
  engine::GameObject* weeklyUI = nullptr;
  engine::GameObject* coinShopUI = nullptr;
  engine::GameObject* noticeUI = nullptr;
  engine::GameObject* rateUI = nullptr;
  // The native cross-promotion panel: not a screen, never on the list.
  engine::GameObject* nativeAdUI0 = nullptr;

  // Bound by the scene to the screens and managers that own them.
  ScreenOperations operations;
  using BackAction = std::function<void()>;

  ~UIManager() override;
  void Awake() override;
  // Opens the title screen, then the intro cover above it, which stays on top while logging in.
  void Start() override;
  // A Back key press of this frame acts on the top of the list.
  void Update() override;

  // Appends `target` unless the list holds it already.
  void Push(const std::string& target);
  // Removes `target` wherever it stands; a name not on the list changes nothing.
  void Pop(const std::string& target);
  // The top, or "" for an empty list.
  std::string Peek() const;
  // The Back action of the screen named `target`: the game's HUD pauses, the title asks to quit,
  // the quit confirmation stays; any other screen runs the action set for it, and a screen
  // without one (or a name of no screen) does nothing.
  void BackButton(const std::string& target);

  // The object of the screen `id` in this scene, or nullptr when the scene has none.
  engine::GameObject* Screen(ScreenId id) const;
  void SetScreen(ScreenId id, engine::GameObject* screen);
  // Opens (closes) the screen `id` through UIExtension. A screen the scene lacks is not opened:
  // false, with a log line naming it.
  bool Open(ScreenId id);
  void Close(ScreenId id);
  // Runs the Init of the screen `id` (its ScreenInit), after it was opened; a screen without one
  // (or one the scene lacks: Open has logged it) is left as it is.
  void InitOpened(ScreenId id);
  // The screen `id` is on the list.
  bool IsOpen(ScreenId id) const;
  // What Back does while the screen `id` is on top (see BackButton).
  void SetBack(ScreenId id, BackAction back);

 private:
  void TitleBack();

  std::array<BackAction, kScreenIdCount> m_Backs;
};
