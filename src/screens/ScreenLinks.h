#pragma once
// The operations of the HUD, the title, leaderboard, item-shop and tournament screens, the share
// sheet, the sound service and the backend's rank request that the screens of a game's end call
// without owning them. The scene binds each one to its owner; one that is not bound does nothing.
#include <functional>
#include <string>

namespace engine {
class Scene;
}

struct ScreenLinks {
  using Action = std::function<void()>;

  // HUD (GameUI).
  Action gameUICoinItemReset;       // GameUI.CoinItemReset: coin, hammer and changer labels
  Action gameUICoinTxtUpdate;       // rewrite the HUD's coin label
  Action gameUINextBlockAnim;       // GameUI.NextBlockAnim (NORMAL preview flight)
  Action gameUINextBlockAnim2;      // GameUI.NextBlockAnim2 (TOURNAMENT, then the countdown)
  Action gameUICountDownAnimStart;  // GameUI.CountDownAnimStart

  // Title screen.
  Action titleUIInit;                          // TitleUI.Init
  std::function<void(bool)> titleUIActivate;  // TitleUI.TitleUIActivate = value

  // Other screens.
  Action rankUIInit;             // RankUI.Init
  Action itemShopUIInit2;        // ItemShopUI.Init2
  Action tournamentUICoinReset;  // TournamentUI.CoinReset

  // Outside services.
  Action shareText;        // Share.ShareText
  Action openRatingPage;   // open the store's rating page of the app
  Action backendGetMyRank;  // BackendManager.GetMyRank (the reply updates myRank later)

  // SoundManager.
  std::function<void(const std::string&)> sfxPlay;
  Action bgmPlay;
  std::function<void(float)> bgmPitch;
  Action sfxOnOff;
  Action bgmOnOff;

  // The links of `scene`, which the app binds while it builds the scene; they end with it.
  static ScreenLinks& Of(engine::Scene& scene);

  static void Run(const Action& action) {
    if (action) action();
  }
  void Sfx(const std::string& name) const {
    if (sfxPlay) sfxPlay(name);
  }
  void BgmPitch(float pitch) const {
    if (bgmPitch) bgmPitch(pitch);
  }
  void TitleUIActivate(bool value) const {
    if (titleUIActivate) titleUIActivate(value);
  }
};
