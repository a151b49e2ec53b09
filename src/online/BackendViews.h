#pragma once
// What the backend manager tells the screens, and how the screens call the backend manager.
//
// The backend manager sits below the screens and includes none of them. The app implements this
// interface over the screens it built and provides it in the scene's registry
// (`scene.Provide<BackendViews>(views)`) before the scene starts; a scene without one (a test of
// the manager alone) gets the do-nothing default below, so every call is always safe to make.
//
// Every call comes on the main thread, from a reply handler or a timed step of the manager, never
// from inside a frame's drawing. None is asked to call back into the manager synchronously; a view
// that wants fresh data reads the manager's public fields (`myRankTxt`, `loginState`, `haveID`,
// `loginType`, `m_BackendId`) or the player data.
//
// The other way round (screens -> manager), through `scene().Get<BackendManager>()`:
//   LoginUI.GameServices(): show the loading panel, then `SignInGameServices()`.
//   LoginUI.Guest():        show the loading panel, then `GuestLogin()`.
//     Either ends in exactly one of LoginFailed() (panel off, the login screen stays) or
//     LoginSucceeded() followed later by StartUpEnded(); a guest login answered 1001/1322 retries
//     with a new guest id inside the manager and reports only the final outcome.
//   TitleUI link button:    show the title's loading overlay, then `LinkGameServices()`; the
//     overlay is hidden again through LinkEnded().
//   RankUI.Init():          `GetMyRank()` and `GetLeaderboard()` (both skipped offline; their
//     replies arrive as MyRankText() and LeaderboardRows()), then show `myRankTxt` at once.
//   ResultUI open:          `GetMyRank()`.
//   TournamentUI open:      `GetTmLeaderboard()` and `GetMyTM()` (skipped offline; the rows
//     arrive as TmLeaderboardRows, the own entry as the session's Rank announcement, a due reward
//     as the TmReward* calls or a trophy credit).
//   The round's end:        the game controller's `SetRound1..3` and `SetTmScore()`.
//   AvatarUI:               `SetDisplayName(name, false)`, `SetAvatarUrl(avatar)`.
//   The push switch:        `ChangePushTag(allowed)` (through the PushTag interface).
//   The title, when it becomes active with a pending pushed reward:
//                           `PushNotificationCoin(PushVersion(), PushMessage(), PushCoin())`;
//   the notice screen:      `ClearPush()` when it opens, `AddCoin(coin, true)` when it closes.
#include <string>
#include <vector>

// One leaderboard row as RankUI.RankNodeSet takes it.
struct RankRow {
  std::string rankText;  // GetRankText(position + 1): "1st", "2nd", ...
  std::string name;      // the display name as the server holds it (never empty: "-" then)
  int score = 0;         // the "HighScore" value, shown in decimal
};

// One row of the tournament lobby as TournamentUI.RankNodeSet takes it (row index = its place in
// the list, 0-based, in rank order).
struct TmRow {
  int avatar = 0;    // the entry's avatar URL as an integer (0 when it does not parse)
  int trophy = 0;    // the entry's "Trophy" statistic (0 when it has none)
  std::string name;  // the display name (never empty: "-" then)
  int value = 0;     // the "TM" value
};

class BackendViews {
 public:
  virtual ~BackendViews() = default;

  // --- ranks ---
  // The own best-score rank text changed (a GetMyRank reply, "-" for no rank): the rank label of
  // each of the title screen, the result screen, RankUI (its own row's `myRankTxt`) and the HUD
  // that exists shows `rankText`.
  virtual void MyRankText(const std::string& rankText) { (void)rankText; }
  // A GetLeaderboard reply, the rows in rank order (at most 100). Row i goes to
  // RankUI.RankNodeSet(rows[i].rankText, rows[i].name, rows[i].score, i). Rows past the end of
  // `rows` are left as they are (RankUI.Exit hides them all). May arrive while RankUI is closed.
  virtual void LeaderboardRows(const std::vector<RankRow>& rows) { (void)rows; }

  // --- tournament lobby (TournamentUI) ---
  // A GetTmLeaderboard reply, rows in rank order (at most 100): row i goes to
  // TournamentUI.RankNodeSet(avatar, trophy, name, value, i). Comes after the reward check of
  // the same reply has started. May arrive while the lobby is closed.
  virtual void TmLeaderboardRows(const std::vector<TmRow>& rows) { (void)rows; }
  // The player's rank, the round bests and the last round's outcome are not told here: the lobby
  // and the round result follow the manager's `tournament` (TournamentSession).
  // A reward paid coins: the lobby's coin text rewrites itself.
  virtual void TmCoinChanged() {}
  // A reward credited trophies (profile `trophy` is final): the lobby's and the reward screen's
  // level icons rewrite themselves.
  virtual void TmLevelChanged() {}

  // --- tournament reward screen (TournamentRewardUI), reward step A only, in this order ---
  // Show the reward screen and initialise it (top 3 of the ended tournament follow).
  virtual void TmRewardShow() {}
  // Entry `index` (0..2) of the ended tournament's top 3.
  virtual void TmRewardTop3(int index, const std::string& name, int avatar) {
    (void)index;
    (void)name;
    (void)avatar;
  }
  // The player's own place (1-based), its rank text and "TM" value in the ended tournament.
  virtual void TmRewardMyRank(int rank, const std::string& rankText, int value) {
    (void)rank;
    (void)rankText;
    (void)value;
  }
  // Coins paid (only called when not 0: the coin part stays hidden otherwise).
  virtual void TmRewardMyCoin(int coin) { (void)coin; }
  // Trophies credited (always called once the own place is known), before TmLevelChanged.
  virtual void TmRewardMyTrophy(int trophy) { (void)trophy; }

  // --- login ---
  // Whether the login screen is shown now (the manager asks before the steps below).
  virtual bool LoginScreenShown() const { return false; }
  // A sign-in or login failed: hide the login screen's loading panel if the login screen is shown;
  // the login screen stays open and the player plays offline.
  virtual void LoginFailed() {}
  // A login succeeded: if the login screen is shown, hide it and show the title screen; if the
  // intro cover is not shown, show it (it stays up until StartUpEnded).
  virtual void LoginSucceeded() {}
  // The start-up (or a later login) is over and the manager's fields are final for it. In order:
  // show the title's link button exactly when `showLinkButton` (the player is a guest); when the
  // tutorial is finished initialise the title screen, otherwise hide the title and start a
  // NORMAL game (the tutorial); hide the intro cover and start the background music. Comes once
  // per login attempt, and once (0.5 s after CheckLoginType) when the start-up makes no login.
  virtual void StartUpEnded(bool showLinkButton) { (void)showLinkButton; }

  // --- linking a guest ---
  // The link attempt is over (either way) or moved on to the second login: hide the title's
  // loading overlay. `linked`: the guest is linked or replaced now, so hide the link button too.
  virtual void LinkEnded(bool linked) { (void)linked; }
  // The link found the platform account taken and switches accounts: show the intro cover (it
  // closes with the StartUpEnded of the second login).
  virtual void ShowIntroCover() {}

  // --- data read from the server ---
  // Coins, items, best score, profile name/avatar/trophy may have changed (a start-up read was
  // applied): labels that show them rewrite themselves.
  virtual void PlayerDataChanged() {}

  // --- pushed reward ---
  // Whether the title screen is marked active (TitleUI.TitleUIActivate).
  virtual bool TitleActive() const { return false; }
  // Hide the title screen, show the notice screen and initialise it with `message` and `coin`.
  virtual void ShowPushNotice(const std::string& message, int coin) {
    (void)message;
    (void)coin;
  }

  // The do-nothing views, for a scene that provides none.
  static BackendViews& None() {
    static BackendViews none;
    return none;
  }
};
