#pragma once
// The one component through which the game talks to the game backend service.
//
// Identity and login: a device uses either a guest account (keyed by a GUID stored encrypted as
// "pfguest") or the account tied to the platform's sign-in; the id of the last successful login
// is "pfid". CheckLoginType decides the start-up login; every login path ends in EndGetData,
// which ends the start-up (through BackendViews). While `loginState` is OffLine every write is
// skipped and only flagged.
//
// Economy: coins, hammers and number changers change only through AddCoin, AddHammerItem,
// AddChangeItem and SetPurchaseItem. Each changes the local guarded counter(s) first, saves the
// game data when asked, and then sends the new totals; while offline, or when the send fails, it
// only sets the encrypted flag "pfoffdata" to 1, and a later online path sends the totals.
// A best score that could not be sent sets "pfoffdata2". Callers check balances before
// spending; these operations do not.
//
// Time-outs: a call not answered within kReplyTimeout seconds of game time counts as an error
// reply (a late answer is then dropped); the start-up wait for the four reads of a returning
// account ends after kStartUpWait seconds and the start-up continues offline, so a dead or slow
// server never keeps the intro cover up.
//
// Everything the server returns is checked (types, ranges) before use; what does not fit is
// ignored with one log line. Tickets and sign-in codes are never logged.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/RoundRecord.h"
#include "online/LoginStates.h"
#include "online/TournamentSession.h"
#include "platform/Backend.h"
#include "platform/SingleInstance.h"
#include "services/PushInbox.h"
#include "services/PushTag.h"

namespace engine::signin {
class PlatformSignIn;
}
class BackendViews;
class GameDataManager;

class BackendManager : public engine::SingleInstance<BackendManager, PushTag, PushInbox>, public TournamentState {
 public:
  static constexpr const char* pf_id = "pfid";
  static constexpr const char* kGuestKey = "pfguest";
  // What a damaged preference file must not take with it: the keys that find the player's
  // account again, so that its coins come back from the server at the next login.
  static std::vector<std::string> IdentityKeys() { return {pf_id, kGuestKey}; }
  static constexpr const char* kChangeNickKey = "pfChangeNick";
  static constexpr const char* kOffDataKey = "pfoffdata";    // a coin or item change is unsent
  static constexpr const char* kOffData2Key = "pfoffdata2";  // a best score is unsent
  static constexpr const char* kPushTypeKey = "pfpushtype";
  static constexpr const char* kPushVersionKey = "pfpushversion";
  static constexpr const char* kPushMessageKey = "pfpushmessage";
  static constexpr const char* kPushCoinKey = "pfpushcoin";
  // Submitted rounds not yet answered (ticket, record, round, version), oldest first, kept until
  // the server has answered each for good, so that a restart still submits them.
  static constexpr const char* kRoundPendingKey = "pfroundpending";
  static constexpr const char* kRoundVersionKey = "pfroundversion";  // "accountId:version"
  // A busy or unanswered submission is sent again after kSubmitRetryFirst s, doubling up to
  // kSubmitRetryMost s, at most kSubmitTries times in all (the server's expiry of its ticket ends
  // it sooner: the answer is then final).
  static constexpr float kSubmitRetryFirst = 2.0f;
  static constexpr float kSubmitRetryMost = 60.0f;
  static constexpr int kSubmitTries = 12;
  // Rounds kept unanswered at most (a longer wait drops the oldest).
  static constexpr int kMaxKeptRounds = 8;
  // A ticket request that fails is asked again kTicketRetry s later, at most kTicketTries in all.
  static constexpr float kTicketRetry = 1.0f;
  static constexpr int kTicketTries = 3;
  static constexpr float kReplyTimeout = 6.0f;
  static constexpr float kStartUpWait = 8.0f;
  static constexpr float kOfflineStartDelay = 0.5f;
  static constexpr int kLeaderboardSize = 100;
  static constexpr int kAvatarCount = 30;  // avatar pictures; an avatar URL outside 0..29 reads 0

  // Set in the scene. Without a service every call counts as failed at once (offline); without
  // a sign-in the game-services paths fail.
  engine::BackendService* backend = nullptr;
  engine::signin::PlatformSignIn* signIn = nullptr;
  std::string titleId = "VORREL2048";  // the backend title id platform logins name
  // Push-messaging start-up (set by the app): drop the device's token, re-enable registration.
  std::function<void()> dropPushToken, pushTokenEnable;

  // Starts OnLine; OffLine once a login step fails or no login is made at start-up.
  LoginStates loginState = LoginStates::OnLine;
  LoginType loginType = LoginType::None;
  bool isFirstLogin = false;
  bool IsGuestLogin = false;
  bool haveID = false;
  bool endLogin = false;
  bool RefreshPushYToken = false;
  std::string m_BackendId;
  std::string previousBackendId;  // "pfid" as it was when the component was created
  mutable bool m_GuestUnreadableLogged = false;
  std::string anotherServerAuthCode;
  std::string pushToken;
  // The device token's registration sent last has been answered. The server refuses a poll for a
  // token not yet registered to the signed-in account, so the poll waits for this.
  bool pushRegistered = false;
  int getDataCount = 0;
  int myRank = -1;
  std::string myRankTxt = "-";
  // --- the tournament ("TM", a new version each 00:00 UTC) ---
  // Its values (round1..3, prevRank, tmScore, tmRank, tmRankTxt, the versions, roundOutcome) are
  // TournamentState's, read by the screens at any time on the main thread; they change only
  // through `tournament`, which announces each change to its followers (the lobby, the round
  // result).
  TournamentSession tournament{*this};
  // Sets it through `tournament` (announced when it changes).
  void SetRoundOutcome(RoundOutcome outcome);
  // The localisation key of an outcome's note ("" for none: counted or nothing played).
  static std::string RoundOutcomeKey(RoundOutcome outcome);

  ~BackendManager() override;
  void Awake() override;

  // --- login (BackendManager.cpp) ---
  void SetupGameServices();
  void CheckLoginType();
  void SignInGameServices();
  void GuestLogin();
  void Login();
  void LinkGameServices();
  void SetDisplayName(const std::string& displayName, bool first);
  void SetAvatarUrl(int avatar);
  void GetMyData();
  void GetPlayerProfile(const std::string& id);
  void CheckEndData();
  void EndGetData();
  bool EndLogin() const { return endLogin; }
  std::string GuestID() const;
  void SetGuestID(const std::string& id);
  bool ChangeNick() const;
  void SetChangeNick(bool value);

  // --- data (BackendManager_data.cpp) ---
  // coin total += addCoin (may be negative); save when asked; send "Coin".
  void AddCoin(int addCoin, bool save);
  void AddHammerItem(int addCount, bool save);
  void AddChangeItem(int addCount, bool save);
  // The three counters together, sent in one write (the item shop pays coins for items).
  void SetPurchaseItem(int addCoin, int addHammer, int addChange, bool save);
  void SetBestScore(int score);
  void SetTropy(int trophy);
  void SetUserDataInit();
  void UpdateOffLineData();
  void GetUserData();
  void GetStatics();
  void GetStatics2();
  void SetPushToken(const std::string& token) override;
  void RegisterForPush();
  void PushNotificationCoin(int version, const std::string& message, int coin) override;
  void ClearPush() override;
  // Brings the backend tag "NotAllow" in line with the push setting; skipped while offline.
  void ChangePushTag(bool bPushAllow) override;
  static bool OffData();
  static bool OffData2();
  static std::string PushType();
  static int PushVersion();
  static std::string PushMessage();
  static int PushCoin();
  static void SetPushType(const std::string& type);
  // PushInbox, over the stored values above.
  std::string StoredPushType() const override { return PushType(); }
  int StoredPushVersion() const override { return PushVersion(); }
  std::string StoredPushMessage() const override { return PushMessage(); }
  int StoredPushCoin() const override { return PushCoin(); }
  void StorePushType(const std::string& type) override { SetPushType(type); }
  std::string BackendId() const override { return m_BackendId; }

  // --- ranks (BackendManager_rank.cpp) ---
  static std::string GetRankText(int rank);
  void GetMyRank();
  void GetLeaderboard();

  // --- tournament rounds the server verifies (BackendManager_round.cpp) ---
  // What the server's round ticket names; the seed is the round's random source.
  struct RoundTicket {
    std::string id;
    uint64_t seed = 0;
    int round = 0;
    int64_t version = 0;
    int64_t expiresAt = 0;  // Unix s
  };
  // A tournament round is being set up: asks for its ticket (skipped offline; a ticket of an
  // earlier request still unused is dropped). A failed request is asked again (kTicketTries).
  void RequestRoundTicket(int round);
  // The ticket for `round` if it has arrived; handed out once.
  std::optional<RoundTicket> TakeRoundTicket(int round);
  bool HoldsRoundTicket(int round) const { return m_RoundTicket && m_RoundTicket->round == round; }
  // The round begins without its ticket: a late answer is dropped.
  void DropRoundTicket();
  // The ticket for the round being set up is still being asked for.
  bool AskingRoundTicket() const { return m_TicketAsking; }
  // The round has ended with a score above 0. Without a ticket it was a practice round and
  // changes nothing. With one, its record is kept (kRoundPendingKey) and sent; the server's
  // verdict is the round's truth: the round's holder and "RoundN" take the server's verified
  // best of that round and version, the rounds of an older version are cleared, and "TM" is sent
  // as the server's verified sum for that version. A refusal changes no round best; a busy
  // server or no answer sends it again (kSubmitRetryFirst ..) until the server answers it for
  // good (an expired ticket is such an answer) or kSubmitTries have gone unanswered.
  void SubmitRound(const RoundRecord& record);
  // A submission kept from an earlier run is sent (once signed in; the start-up calls it).
  void ResumePendingRound();
  bool HasPendingRound();

  // --- tournament (BackendManager_tournament.cpp) ---
  // Write "Round1".."Round3" = score (decimal text); skipped offline, replies ignored. The game
  // controller raises the round's holder first and then calls these.
  void SetRound1(int score);
  void SetRound2(int score);
  void SetRound3(int score);
  // Sends "TM" = round1 + round2 + round3 with currentTmVersion (the second form: `total` with
  // `version`, the server's verified sum). On success the player took part in that version:
  // SetTmVersion and SetTmRewwardVersion with it, and unsent coins/items follow. A refused total
  // changes nothing.
  void SetTmScore();
  void SetTmScore(int total, int version);
  // Write "TmVersion" / "TmRewardVersion" / "Rank"; the field follows only once the write succeeded.
  void SetTmVersion(int version);
  void SetTmRewwardVersion(int version);
  void SetPrevRank(int rank);
  // After a reward: "TmRewardVersion" = currentTmVersion, "TmVersion" = -1, rounds 0 locally and
  // online, "Rank" -1, announced as RoundsCleared (the lobby's RoundScoreReset follows). Round
  // bests already verified in the current tournament stay, with "TmVersion" = currentTmVersion.
  void ResetTmData();
  // The reward table by the rank reached in an ended tournament (any rank above 1000, 0 or
  // negative: 0 coins, 10 trophies).
  static int GetTmCoin(int rank);
  static int GetTmTrophy(int rank);
  // The lobby calls both each time it opens (skipped offline). GetTmLeaderboard's reply sets
  // currentTmVersion, runs the reward check (a due reward arrives through the TmReward* views, or,
  // two or more tournaments later, as a silent trophy credit), then hands the top 100 to
  // BackendViews::TmLeaderboardRows. GetMyTM's reply sets tmRank/tmScore/tmRankTxt (announced
  // as Rank: the lobby's MyRankSet follows).
  void GetTmLeaderboard();
  void GetMyTM();
  // Reward step A: the top 3 and the player's own entry of the ended tournament `version`.
  void GetTmRewardLeaderboard(int version);
  void GetMyTmReward(int version);
  // The server scripts: the tag "NotAllow" on and off, and deleting the guest account `guestId`
  // (a non-empty result sets RefreshPushYToken). Skipped offline; errors ignored.
  void ExecuteAddNotAllowTag();
  void ExecuteRemoveNotAllowTag();
  void ExecuteDeleteGuestPlayer(const std::string& guestId);
  // Developer tool (vorrel --populate-tournament N), never called by a screen: logs in as custom
  // ids N, N-1, ..., 1 (replacing this manager's login), each with "TM" = index + 1000 and fresh
  // key/value data. An error ends the run (onPopulated tells which account).
  void CreatePlayerAndPopulateLeaderboard(int playerIndex);
  // Told after each account of that run: its index and whether its writes went through (false:
  // the run stops there).
  std::function<void(int playerIndex, bool ok)> onPopulated;
  // The error code that stopped the run (0: none yet).
  int populateError = 0;
  // Trophy credit: "Trophy" += trophies online, profile trophy += trophies, saved.
  void CreditTrophy(int trophies);

  // A new guest custom id: a random GUID, 36 characters, lower-case hex in 8-4-4-4-12.
  static std::string NewGuid();

 private:
  struct Keys {
    bool coin, hammer, changer;
  };
  using Handler = std::function<void(const engine::BackendReply&)>;
  // `handler` as the reply of one call: on the main thread, at most once, with an error reply
  // of kNoAnswer after kReplyTimeout (a later answer is dropped).
  engine::BackendCallback Answer(Handler handler);
  // Whether a call can be made now (a service is set); logs the skip otherwise.
  bool HaveService();
  BackendViews& Views();
  // The player data of this manager's scene (always there beside it; a scene without one stops).
  GameDataManager& PlayerData();

  void OnLoginFailureGuest(const engine::BackendReply& reply);
  void LoginFailed();
  void LoginWithGameServicesAccount();
  void LoginWithGameServicesAccount2();
  void OnLoginSuccess(const engine::BackendReply& reply, LoginType type, const std::string& newName);
  void LinkFailedTaken();
  void ApplyProfile(const engine::BackendReply& reply);
  void ApplyUserData(const engine::BackendReply& reply);
  void ApplyStatistics(const engine::BackendReply& reply, bool withHighScore);
  void CountRead();
  void Change(int addCoin, int addHammer, int addChange, bool save, Keys keys);
  void SendCounters(Keys keys);

  void WriteTmKey(const char* key, int value, std::function<void()> onSuccess);
  // The round bests of a version below `version` are cleared (locally and "Round1".."Round3");
  // the lobby's RoundScoreReset follows when any was set.
  void DropOlderRounds(int version);
  void SetRoundsVersion(int version);
  // The round bests cleared (announced as RoundsCleared), now of tournament `version`.
  void ClearRounds(int version);
  void StoreRoundsVersion();
  void LoadRoundsVersion();
  void AskRoundTicket(uint64_t ask, int round, int tries);
  void SendPendingRound();
  void SubmitAnswered(const std::string& ticket, const engine::BackendReply& reply);
  // `latest`: the round played last, whose outcome the screens show.
  void ApplyRoundVerdict(const engine::BackendReply& reply, bool latest);
  void RoundRefused(const engine::BackendReply& reply, bool latest);
  void CheckTmReward();
  const nlohmann::json* OwnEntry(const engine::BackendReply& reply) const;
  void PopulateOne(int playerIndex, int version);
  void Populated(int playerIndex, bool ok);
  int m_TmRewardChecked = -1;  // the tournament whose reward check ran in this run

  static constexpr int kGuestRetries = 3;
  int m_GuestRetries = 0;
  uint64_t m_CallSeq = 0;
  std::optional<RoundTicket> m_RoundTicket;
  uint64_t m_TicketAsk = 0;  // the latest ticket request: an older one's answer is dropped
  bool m_TicketAsking = false;
  int m_SubmitTry = 0;
  bool m_Submitting = false;  // a submission is on its way (or waits for its retry)
};
