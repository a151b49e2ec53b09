#pragma once
// The operations of the HUD, of other screens, of the backend and notification managers and of
// the sound service that the title, settings, login stand-in and item screens call without
// owning them. The scene binds each one to its owner; an action that is not bound does nothing
// and a query that is not bound reads false.
#include <functional>
#include <string>

namespace engine {
class Scene;
}

struct MenuLinks {
  using Action = std::function<void()>;
  using Query = std::function<bool()>;

  // SoundManager.
  std::function<void(const std::string&)> sfxPlay;
  Action sfxOnOff;  // SoundManager.SfxOnOff
  Action bgmOnOff;  // SoundManager.BgmOnOff

  // HUD (GameUI).
  Action gameUICoinItemReset;     // GameUI.CoinItemReset: coin, hammer and changer labels
  Action gameUINumberTxtUpdate;   // GameUI.NumberTxt = the stored number-changer count

  // Screens opened from the title and the item shop (each is switched on first).
  Action coinShopUIInit;    // CoinShopUI.Init
  Action recordUIInit;      // RecordUI.Init
  Action rankUIInit;        // RankUI.Init
  Action dailyUIInit;       // DailyUI.Init
  Action tournamentUIInit;  // TournamentUI.Init
  Action avatarUIInit;      // AvatarUI.Init

  // Player data and backend.
  Action checkWeekendReward;  // GameDataManager.CheckWeekendReward (may open the weekly screen)
  Query changeNick;           // BackendManager.ChangeNick: the avatar screen was offered here
  Action setChangeNick;       // BackendManager.ChangeNick = true
  Query pushWaiting;          // a pushed coin gift or message is stored and not yet shown
  Action pushNotificationCoin;  // BackendManager.PushNotificationCoin with the stored values
  Action linkGameServices;      // BackendManager.LinkGameServices
  Query linkOffered;            // the player is a guest whose account can be linked

  // NotificationManager.CancelNotification.
  Action cancelNotification;

  // The links of `scene`, which the app binds while it builds the scene; they end with it.
  static MenuLinks& Of(engine::Scene& scene);

  static void Run(const Action& action) {
    if (action) action();
  }
  static bool Ask(const Query& query) { return query && query(); }
  void Sfx(const std::string& name) const {
    if (sfxPlay) sfxPlay(name);
  }
};
