/*
 * Fills storage with numbered test accounts, queues push campaigns and reads tournament state.
 * Populate works through ServerCore because the scores it stores must also be published; the other
 * functions need only a Storage and open one transaction each. Refusals in QueueCampaign are
 * thrown as ServiceError before anything is queued.
 */
#include "server/core/Admin.h"

#include <algorithm>

#include "server/core/Errors.h"
#include "server/core/Secrets.h"

namespace vorrel::server {

void Populate(ServerCore& core, int64_t count) {
  const int64_t chunk = 1000;
  // Each pass is one transaction of at most 1000 accounts: a count of 2500 commits 1 to 1000, 1001
  // to 2000 and 2001 to 2500. Passes already committed stay if a later one throws; a count below 1
  // does nothing.
  for (int64_t first = 1; first <= count; first += chunk) {
    auto tx = core.Store().Begin(true);
    std::vector<StatisticRow> rows;
    std::vector<Account> created;
    int64_t now = core.Clock().Now();
    for (int64_t i = first; i < first + chunk && i <= count; ++i) {
      std::string customId = std::to_string(i);
      auto account = tx->FindAccountByCustomId(customId);
      if (account && account->deletedAt) continue;
      if (!account) {
        account = core.CreateAccount(*tx, customId, std::nullopt);
        created.push_back(*account);
      }
      // A best score too, so the best-score leaderboard has as many rows as the tournament's.
      Json stats = Json::array({{{"name", "TM"}, {"value", i + 1000}, {"version", core.TournamentVersion()}},
                                {{"name", "HighScore"}, {"value", i * 10}},
                                {{"name", "Trophy"}, {"value", 0}}});
      for (auto& r : core.WriteStatistics(*tx, account->id, stats)) rows.push_back(r);
      const std::pair<const char*, std::string> data[] = {
          {"Coin", "100"}, {"Hammer", "2"}, {"Changer", "2"}, {"TmVersion", "-1"}, {"TmRewardVersion", "-1"},
          {"Round1", customId}, {"Round2", "0"}, {"Round3", "0"}, {"Rank", "-1"}};
      for (const auto& [key, value] : data) tx->PutData(account->id, key, value, now);
      if (account->displayName.empty()) {
        account->displayName = "Test" + customId;
        tx->SetDisplayName(account->id, account->displayName);
      }
      tx->SetAvatarUrl(account->id, "0");
      account->avatarUrl.assign(1, '0');
      core.PublishProfile(*account);
    }
    tx->Commit();
    // Published after the commit, so that no score is shown that storage did not keep.
    core.Publish(rows);
  }
}

int64_t QueueCampaign(Storage& storage, int64_t now, const CampaignRequest& request, int64_t* campaignId) {
  if (request.type != "reward" && request.type != "comeback")
    throw ServiceError(ErrorCode::BadRequest, "--type must be reward or comeback");
  if (!IsPlainText(request.message, 1000) || request.message.empty())
    throw ServiceError(ErrorCode::BadRequest, "--message must be 1 to 1000 bytes of plain text");
  if (request.coin < 0 || request.version < 0)
    throw ServiceError(ErrorCode::BadRequest, "--coin and --version must not be negative");
  PushCampaign campaign;
  campaign.type = request.type;
  campaign.message = request.message;
  campaign.coin = request.coin;
  campaign.version = request.version;
  campaign.createdAt = now;
  auto tx = storage.Begin(true);
  if (request.to) {
    auto id = ParseAccountId(*request.to);
    // Text that does not parse as an id ends in the same AccountNotFound as an unknown or deleted
    // account.
    auto account = id ? tx->FindAccount(*id) : std::nullopt;
    if (!account || account->deletedAt) throw ServiceError(ErrorCode::AccountNotFound, "no such account: " + *request.to);
    campaign.toAccount = *id;
  }
  int64_t devices = tx->QueueCampaign(campaign);
  tx->Commit();
  if (campaignId) *campaignId = campaign.id;
  return devices;
}

TournamentInfo CurrentTournament(Storage& storage, int64_t now) {
  auto tx = storage.Begin(false);
  int64_t firstDay = tx->TournamentFirstDay().value_or(UtcDay(now));
  // Without a stored first day, today counts as the first and the version is 0.
  int64_t agreed = tx->TournamentFirstDay() ? tx->AgreedTournamentVersion() : 0;
  tx->Commit();
  // The larger day wins, so a clock behind the agreed version cannot lower it: first day 100,
  // agreed 5 and today 103 give day 105, version 5, ending at the start of day 106.
  int64_t day = std::max({UtcDay(now), firstDay, firstDay + agreed});
  return {day - firstDay, (day + 1) * kSecondsPerDay};
}

std::optional<std::string> VerifiedRoundRecord(Storage& storage, int64_t accountId, int64_t version, int64_t round) {
  auto tx = storage.Begin(false);
  std::optional<RoundBestRow> best = tx->FindRoundBest(accountId, version, round);
  tx->Commit();
  // A best can remain after its record is gone; both cases give the caller nothing.
  if (!best || best->record.empty()) return std::nullopt;
  return best->record;
}

}  // namespace vorrel::server
