// The tournament "TM": round scores and totals, the versions that say which tournament the player
// took part in and which reward is due, the lobby's reads with the reward check, the reward
// table and the trophy credit, and the server scripts.
#include <algorithm>
#include <climits>
#include <map>

#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "online/BackendViews.h"
#include "online/ReplyCheck.h"
#include "platform/Log.h"
#include "platform/Scene.h"

using engine::BackendReply;

namespace {
constexpr const char* kTm = "TM";
constexpr int kRewardTop = 3;

const nlohmann::json& Entries(const BackendReply& reply) {
  static const nlohmann::json kNone;
  auto it = reply.body.find("entries");
  return it != reply.body.end() && it->is_array() ? *it : kNone;
}

// A board entry's 0-based position, when it is one.
std::optional<int> Position(const nlohmann::json& e) {
  const std::optional<int> p = reply_check::Int(e, "position");
  if (!p || *p < 0 || *p >= INT_MAX) return std::nullopt;
  return p;
}

int Avatar(const nlohmann::json& e) {
  const int avatar = reply_check::IntText(reply_check::String(e, "avatarUrl").value_or(""));
  return avatar >= 0 && avatar < BackendManager::kAvatarCount ? avatar : 0;
}

int TrophyOf(const nlohmann::json& e) {
  auto it = e.find("statistics");
  if (it == e.end() || !it->is_array()) return 0;
  for (const nlohmann::json& s : *it)
    if (reply_check::String(s, "name").value_or("") == "Trophy") return std::max(0, reply_check::Int(s, "value").value_or(0));
  return 0;
}

std::string NameOf(const nlohmann::json& e) {
  return reply_check::DisplayNameOr(reply_check::String(e, "displayName").value_or(""), "-");
}
}  // namespace

// --- the reward table ---

namespace {
struct RewardBand {
  int lastRank, coin, trophy;
};
constexpr RewardBand kRewardBands[] = {{1, 3000, 300},  {2, 2000, 200},   {3, 1500, 150},   {10, 1000, 100},
                                       {30, 500, 80},   {60, 400, 70},    {100, 300, 60},   {200, 200, 50},
                                       {300, 100, 40},  {500, 60, 30},    {1000, 30, 20}};
constexpr RewardBand kNoBand{0, 0, 10};

const RewardBand& BandOf(int rank) {
  if (rank < 1) return kNoBand;
  for (const RewardBand& band : kRewardBands)
    if (rank <= band.lastRank) return band;
  return kNoBand;
}
}  // namespace

int BackendManager::GetTmCoin(int rank) { return BandOf(rank).coin; }
int BackendManager::GetTmTrophy(int rank) { return BandOf(rank).trophy; }

// --- key/value writes ---

void BackendManager::WriteTmKey(const char* key, int value, std::function<void()> onSuccess) {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->UpdateUserData({{key, std::to_string(value)}}, Answer([onSuccess](const BackendReply& reply) {
    if (reply.ok && onSuccess) onSuccess();
  }));
}

void BackendManager::SetRound1(int score) { WriteTmKey("Round1", score, nullptr); }
void BackendManager::SetRound2(int score) { WriteTmKey("Round2", score, nullptr); }
void BackendManager::SetRound3(int score) { WriteTmKey("Round3", score, nullptr); }
void BackendManager::SetPrevRank(int rank) { WriteTmKey("Rank", rank, nullptr); }

void BackendManager::SetTmVersion(int version) {
  WriteTmKey("TmVersion", version, [this, version] { tournament.SetPreviousVersion(version); });
}

void BackendManager::SetTmRewwardVersion(int version) {
  WriteTmKey("TmRewardVersion", version, [this, version] { tournament.SetRewardVersion(version); });
}

void BackendManager::SetTmScore() { SetTmScore(round1.GetInt() + round2.GetInt() + round3.GetInt(), currentTmVersion); }

// After a verified round the total is the server's verified sum of the ticket's version, which
// the server takes as long as that tournament lasts.
void BackendManager::SetTmScore(int total, int version) {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->UpdateStatistics({{kTm, total, version}}, Answer([this, version](const BackendReply& reply) {
    if (!reply.ok) {
      engine::Log::Write("BackendManager: tournament total not stored (" + std::to_string(reply.errorCode) + ")");
      return;
    }
    // The reward of an ended tournament the player took part in is still due (its lobby read has
    // not come since): its versions stay until it is paid, and the reset then records this one.
    const bool rewardDue =
        rewardTmVersion != -1 && rewardTmVersion == previousTmVersion && rewardTmVersion < version;
    if (!rewardDue) {
      SetTmVersion(version);
      SetTmRewwardVersion(version);
    }
    if (OffData()) {
      UpdateOffLineData();
      EncDec::SetInt(kOffDataKey, 0);
    }
  }));
}

// Bests the server verified in the current tournament (played before the ended one's reward was
// paid) stay, and "TmVersion" then says that the player takes part in it.
void BackendManager::ResetTmData() {
  const bool playing = currentTmVersion >= 0 && roundsTmVersion == currentTmVersion &&
                       round1.GetInt() + round2.GetInt() + round3.GetInt() > 0;
  SetTmRewwardVersion(currentTmVersion);
  SetTmVersion(playing ? currentTmVersion : -1);
  tournament.SetPrevRank(-1);
  SetPrevRank(-1);
  if (playing) return;
  SetRound1(0);
  SetRound2(0);
  SetRound3(0);
  // Announced last: the lobby's reset follows once the writes are on their way.
  ClearRounds(currentTmVersion);
}

void BackendManager::CreditTrophy(int trophies) {
  SetTropy(trophies);
  GameDataManager& data = PlayerData();
  data.pfData.trophy += trophies;
  data.SavePfData();
}

// --- the lobby's reads ---

void BackendManager::GetTmLeaderboard() {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->GetVersionLeaderboard(kTm, -1, 0, kLeaderboardSize, Answer([this](const BackendReply& reply) {
    if (!reply.ok) return;
    const std::optional<int> version = reply_check::Int(reply.body, "version");
    if (!version || *version < 0) {
      engine::Log::Write("BackendManager: a tournament leaderboard reply without its version");
      return;
    }
    tournament.SetCurrentVersion(*version);
    CheckTmReward();
    // Bests of an ended tournament never count in this one, whether or not its total (and so
    // "TmVersion") ever reached the server.
    DropOlderRounds(currentTmVersion);
    std::vector<TmRow> rows;
    for (const nlohmann::json& e : Entries(reply)) {
      if (rows.size() >= static_cast<size_t>(kLeaderboardSize)) break;
      const std::optional<int> value = reply_check::Int(e, "value");
      if (!Position(e) || !value) continue;
      rows.push_back({Avatar(e), TrophyOf(e), NameOf(e), *value});
    }
    Views().TmLeaderboardRows(rows);
  }));
}

// R < C and R == P: the player took part in R (a total of R reached the server) and R's reward
// has not been paid. The same R is checked once per run: the reset's writes may still be on their
// way when the lobby opens again.
void BackendManager::CheckTmReward() {
  const int c = currentTmVersion, r = rewardTmVersion, p = previousTmVersion;
  if (r == -1 || r >= c || r != p || r == m_TmRewardChecked) return;
  m_TmRewardChecked = r;
  if (c == r + 1) {
    GetTmRewardLeaderboard(r);
    return;
  }
  const int rank = prevRank.GetInt();
  int trophies = 10;
  if (rank != -1) {
    trophies = GetTmTrophy(rank);
    if (const int coins = GetTmCoin(rank); coins != 0) {
      AddCoin(coins, true);
      Views().TmCoinChanged();
    }
  }
  CreditTrophy(trophies);
  Views().TmLevelChanged();
  ResetTmData();
}

void BackendManager::GetMyTM() {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->GetVersionLeaderboardAround(kTm, -1, 1, Answer([this](const BackendReply& reply) {
    if (!reply.ok) return;
    int rank = -1, score = 0;
    if (const nlohmann::json* own = OwnEntry(reply)) {
      const std::optional<int> value = reply_check::Int(*own, "value");
      if (value && *value > 0) {
        rank = *Position(*own) + 1;
        score = *value;
      }
    }
    tournament.SetRank(rank, GetRankText(rank), score);
  }));
}

const nlohmann::json* BackendManager::OwnEntry(const BackendReply& reply) const {
  for (const nlohmann::json& e : Entries(reply))
    if (reply_check::String(e, "accountId").value_or("") == m_BackendId && Position(e)) return &e;
  return nullptr;
}

// --- reward step A: the tournament just ended ---

// A failed read resets nothing, so the next lobby visit tries again.
void BackendManager::GetTmRewardLeaderboard(int version) {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->GetVersionLeaderboard(kTm, version, 0, kRewardTop, Answer([this, version](const BackendReply& reply) {
    if (!reply.ok) {
      m_TmRewardChecked = -1;
      return;
    }
    Views().TmRewardShow();
    int index = 0;
    for (const nlohmann::json& e : Entries(reply)) {
      if (index >= kRewardTop) break;
      Views().TmRewardTop3(index++, NameOf(e), Avatar(e));
    }
    GetMyTmReward(version);
    ResetTmData();
  }));
}

// A reply without the player's entry pays as a place outside the table (10 trophies): the player
// did send a total in that tournament, and the reset has already begun.
void BackendManager::GetMyTmReward(int version) {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->GetVersionLeaderboardAround(kTm, version, 1, Answer([this](const BackendReply& reply) {
    if (!reply.ok) return;
    int rank = -1, value = 0;
    if (const nlohmann::json* own = OwnEntry(reply)) {
      rank = *Position(*own) + 1;
      value = reply_check::Int(*own, "value").value_or(0);
    } else {
      engine::Log::Write("BackendManager: the tournament reward reply holds no own entry");
    }
    const int coins = GetTmCoin(rank), trophies = GetTmTrophy(rank);
    Views().TmRewardMyRank(rank, GetRankText(rank), value);
    if (coins != 0) {
      Views().TmRewardMyCoin(coins);
      AddCoin(coins, true);
      Views().TmCoinChanged();
    }
    Views().TmRewardMyTrophy(trophies);
    CreditTrophy(trophies);
    Views().TmLevelChanged();
  }));
}

// --- server scripts ---

void BackendManager::ExecuteAddNotAllowTag() {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->ExecuteScript("AddPlayerTag", R"({"tag":"NotAllow"})", Answer([](const BackendReply&) {}));
}

void BackendManager::ExecuteRemoveNotAllowTag() {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->ExecuteScript("RemovePlayerTag", R"({"tag":"NotAllow"})", Answer([](const BackendReply&) {}));
}

void BackendManager::ExecuteDeleteGuestPlayer(const std::string& guestId) {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->ExecuteScript("DeleteGuestPlayer", nlohmann::json{{"GuestPlayerId", guestId}}.dump(),
                         Answer([this](const BackendReply& reply) {
                           if (!reply.ok) return;
                           auto it = reply.body.find("functionResult");
                           if (it != reply.body.end() && !it->is_null() && !it->empty()) RefreshPushYToken = true;
                         }));
}

// --- developer tool ---

// Each account: log in (creating it), learn the current version, send its total, then its data;
// the next index follows once the total is stored. Any error ends the run.
void BackendManager::CreatePlayerAndPopulateLeaderboard(int playerIndex) {
  if (playerIndex <= 0 || !backend) return;
  backend->LoginWithCustomId(std::to_string(playerIndex), true, Answer([this, playerIndex](const BackendReply& login) {
    const std::optional<std::string> id = login.ok ? reply_check::AccountId(login.body, "accountId") : std::nullopt;
    if (!id) return Populated(playerIndex, false);
    m_BackendId = *id;
    loginState = LoginStates::OnLine;
    backend->GetVersionLeaderboard(kTm, -1, 0, 1, Answer([this, playerIndex](const BackendReply& board) {
      const std::optional<int> version = board.ok ? reply_check::Int(board.body, "version") : std::nullopt;
      if (!version) return Populated(playerIndex, false);
      PopulateOne(playerIndex, *version);
    }));
  }));
}

// One account's writes, one after another: the next login replaces the session they go out on.
void BackendManager::PopulateOne(int playerIndex, int version) {
  const std::map<std::string, std::string> data = {{"Coin", "100"},
                                                   {"Hammer", "2"},
                                                   {"Changer", "2"},
                                                   {"TmVersion", "-1"},
                                                   {"TmRewardVersion", "-1"},
                                                   {"Round1", std::to_string(playerIndex)},
                                                   {"Round2", "0"},
                                                   {"Round3", "0"},
                                                   {"Rank", "-1"}};
  backend->UpdateStatistics({{kTm, playerIndex + 1000, version}}, Answer([this, playerIndex, data](const BackendReply& r) {
    if (!r.ok) {
      populateError = r.errorCode;
      return Populated(playerIndex, false);
    }
    backend->UpdateUserData(data, Answer([this, playerIndex](const BackendReply&) {
      backend->UpdateAvatarUrl("0", Answer([this, playerIndex](const BackendReply&) {
        backend->UpdateStatistics({{"Trophy", 0, -1}}, Answer([this, playerIndex](const BackendReply&) {
          Populated(playerIndex, true);
          CreatePlayerAndPopulateLeaderboard(playerIndex - 1);
        }));
      }));
    }));
  }));
}

void BackendManager::Populated(int playerIndex, bool ok) {
  if (onPopulated) onPopulated(playerIndex, ok);
}
