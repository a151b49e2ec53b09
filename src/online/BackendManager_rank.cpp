// The best-score leaderboard "HighScore": the player's own rank and the top 100.
#include <cstdint>
#include "online/BackendManager.h"
#include "online/BackendViews.h"
#include "online/RankText.h"
#include "online/ReplyCheck.h"
#include "platform/Log.h"

using engine::BackendReply;

// The leading :: is needed: inside the class the plain name finds this member first, and the call
// would recurse without end.
std::string BackendManager::GetRankText(int rank) { return ::GetRankText(rank); }

// A reply without the player's entry (or with one of the wrong shape) leaves no rank: "-".
void BackendManager::GetMyRank() {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->GetLeaderboardAround("HighScore", 1, Answer([this](const BackendReply& reply) {
    if (!reply.ok) return;
    // Reset only once a good reply is in, so a failed read keeps the rank shown before.
    myRank = -1;
    const nlohmann::json& entries = reply.body.contains("entries") ? reply.body["entries"] : nlohmann::json();
    if (entries.is_array()) {
      for (const nlohmann::json& e : entries) {
        // The reply may hold neighbours too, so the own entry is found by account id, not by its
        // place in the list.
        if (reply_check::String(e, "accountId").value_or("") != m_BackendId) continue;
        const std::optional<int> position = reply_check::Int(e, "position");
        const std::optional<int> value = reply_check::Int(e, "value");
        // Positions count from 0, so position 41 becomes rank 42; the upper bound keeps the + 1
        // from overflowing. A score of 0 counts as unranked.
        if (position && value && *value > 0 && *position >= 0 && *position < INT32_MAX) myRank = *position + 1;
      }
    }
    myRankTxt = GetRankText(myRank);
    Views().MyRankText(myRankTxt);
    CountRead();
  }));
}

void BackendManager::GetLeaderboard() {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->GetLeaderboard("HighScore", 0, kLeaderboardSize, Answer([this](const BackendReply& reply) {
    if (!reply.ok) return;
    const nlohmann::json& entries = reply.body.contains("entries") ? reply.body["entries"] : nlohmann::json();
    if (!entries.is_array()) {
      engine::Log::Write("BackendManager: a leaderboard reply without entries");
      return;
    }
    std::vector<RankRow> rows;
    for (const nlohmann::json& e : entries) {
      if (rows.size() >= static_cast<size_t>(kLeaderboardSize)) break;
      const std::optional<int> position = reply_check::Int(e, "position");
      const std::optional<int> value = reply_check::Int(e, "value");
      // A skipped entry leaves no gap in the rows, but the rank text still comes from the entry's
      // own position: with positions 0 and 2 usable and the one between malformed, rows 0 and 1
      // show the texts for ranks 1 and 3.
      if (!position || !value || *position < 0 || *position >= INT32_MAX) continue;
      const std::string name = reply_check::DisplayNameOr(reply_check::String(e, "displayName").value_or(""), "-");
      rows.push_back({GetRankText(*position + 1), name, *value});
    }
    // An empty list is still passed on, as a reply with no rows.
    Views().LeaderboardRows(rows);
  }));
}
