// Statistics and leaderboards. "HighScore" keeps the highest value sent, "Trophy" the sum of all
// values sent, "TM" the highest total sent within its version; "TM" has a version per UTC day
// and a write must name the current one.
#include <algorithm>

#include "server/core/Errors.h"
#include "server/core/Secrets.h"
#include "server/core/ServerCore.h"

namespace vorrel::server {

namespace {
constexpr size_t kMaxPage = 100;
// Held in 64 bits so that a stored sum plus a new value cannot overflow before it is clamped.
constexpr int64_t kMinValue = INT32_MIN, kMaxValue = INT32_MAX;

bool IsKnownStatistic(const std::string& name) { return name == "HighScore" || name == "Trophy" || name == "TM"; }
}  // namespace

// Applies the entries in order and returns just the rows that changed. An invalid entry throws
// after earlier ones may already have been put into `tx`, so the caller must not commit after an
// exception, and should publish the rows only once the commit has succeeded.
std::vector<StatisticRow> ServerCore::WriteStatistics(StorageTransaction& tx, int64_t account, const Json& list) {
  if (!list.is_array() || list.empty() || list.size() > 10)
    throw ServiceError(ErrorCode::BadRequest, "\"statistics\" must be a list of 1 to 10 entries");
  std::vector<StatisticRow> changed;
  std::optional<int64_t> current;
  for (const Json& item : list) {
    if (!item.is_object()) throw ServiceError(ErrorCode::BadRequest, "each statistic must be an object");
    std::string name = RequireString(item, "name");
    int64_t value = RequireInt(item, "value", kMinValue, kMaxValue);
    if (!IsKnownStatistic(name)) throw ServiceError(ErrorCode::BadRequest, "unknown statistic \"" + name + "\"");
    int64_t version = 0;
    if (name == "TM") {
      version = RequireInt(item, "version", INT64_MIN, INT64_MAX);
      // Asked once, at the first "TM" entry, so all entries of a request are held to the same
      // version; a request without "TM" does not ask at all.
      if (!current) current = AgreeVersion(tx);  // decided in storage: exact across instances
      if (version != *current)
        throw ServiceError(ErrorCode::StaleTournamentVersion,
                           "tournament version " + std::to_string(version) + " is not the current one (" +
                               std::to_string(*current) + ")");
    } else if (auto v = OptionalInt(item, "version", INT64_MIN, INT64_MAX); v && *v != 0) {
      // An explicit version 0 is accepted like a missing one, because these statistics are stored
      // under version 0.
      throw ServiceError(ErrorCode::BadRequest, "\"" + name + "\" has no versions");
    }
    auto old = tx.FindStatistic(account, name, version);
    StatisticRow row{account, name, version, value, 0};
    // A sum stays within the 32-bit range of every value: it saturates at either end.
    if (name == "Trophy") row.value = std::clamp((old ? old->value : 0) + value, kMinValue, kMaxValue);
    // An entry that would change nothing is skipped and uses up no sequence number: a "HighScore"
    // of 500 sent over a stored 500, or a "Trophy" of 0 added to an existing sum. At the upper
    // end, 2147483640 plus 100 is clamped to 2147483647, and further positive values are then
    // skipped. Without a stored row the entry is written whatever its value.
    bool keep = old && (name == "Trophy" ? row.value == old->value : value <= old->value);
    if (keep) continue;
    row.seq = tx.NextStatisticSeq(m_Seq);
    // Moved on at once so that the next entry of the list continues from it: with SQLite, two
    // changed rows after 41 get 42 and 43.
    m_Seq = row.seq;
    tx.PutStatistic(row);
    changed.push_back(row);
  }
  return changed;
}

Json ServerCore::UpdateStatistics(const Json& body, const Caller* caller, const RequestContext&) {
  auto it = body.find("statistics");
  if (it == body.end()) throw ServiceError(ErrorCode::BadRequest, "\"statistics\" is missing");
  // With the ranks in Redis, statistics writes of different accounts run side by side; kept in
  // memory, they take turns so that they reach the index in their order.
  auto tx = m_Boards.Shared() ? m_Storage->BeginFor("account:" + std::to_string(caller->account)) : m_Storage->Begin(true);
  // Remembered after the transaction has begun. With the ranks in memory this is inside the write
  // turn, so no other statistics request moves the counter between here and the restore below.
  int64_t seq = m_Seq;
  std::vector<StatisticRow> rows;
  try {
    // Checked in the same transaction as the write, and before it, so a refused "TM" total also
    // keeps the other entries of the request from being stored.
    CheckTmVerified(*tx, caller->account, *it);
    rows = WriteStatistics(*tx, caller->account, *it);
    tx->Commit();
  } catch (...) {
    m_Seq = seq;  // nothing of this request was stored
    throw;
  }
  // Reached only after a successful commit, so the leaderboards do not show a value that was
  // rolled back.
  Publish(rows);
  return Json::object();
}

Json ServerCore::GetStatistics(const Json& body, const Caller* caller, const RequestContext&) {
  auto tx = m_Storage->Begin(false);
  auto rows = tx->StatisticsOf(caller->account);
  tx->Commit();
  int64_t current = TournamentVersion();
  Json list = Json::array();
  for (const auto& r : rows) {
    // Rows of other tournaments stay in storage but are left out, so a player without a total in
    // the current one gets no "TM" entry at all.
    if (r.name == "TM" && r.version != current) continue;
    list.push_back({{"name", r.name}, {"value", r.value}, {"version", r.version}});
  }
  return {{"statistics", list}};
}

// Puts the value as given, without comparing it with a stored one, unlike WriteStatistics, where
// the higher total wins. With a current version of 12 it takes 0 to 11. The caller commits and
// then publishes the returned row.
StatisticRow ServerCore::WriteEndedTournament(StorageTransaction& tx, int64_t account, int64_t version, int64_t value) {
  if (version < 0 || version >= TournamentVersion())
    throw ServiceError(ErrorCode::BadRequest, "tournament version " + std::to_string(version) + " has not ended");
  StatisticRow row{account, "TM", version, value, tx.NextStatisticSeq(m_Seq)};
  m_Seq = row.seq;
  tx.PutStatistic(row);
  return row;
}

// Picks the version a leaderboard read is about. "TM" may name the current or an earlier
// tournament and defaults to the current one; the other statistics have only version 0.
int64_t ServerCore::BoardVersion(const std::string& name, const Json& body) const {
  if (!IsKnownStatistic(name)) throw ServiceError(ErrorCode::BadRequest, "unknown statistic \"" + name + "\"");
  auto version = OptionalInt(body, "version", 0, INT64_MAX);
  if (name != "TM") {
    if (version && *version != 0) throw ServiceError(ErrorCode::BadRequest, "\"" + name + "\" has no versions");
    return 0;
  }
  // Read once, so that the check and the default agree even when midnight passes in between.
  int64_t current = TournamentVersion();
  if (version && *version > current)
    throw ServiceError(ErrorCode::BadRequest, "tournament version " + std::to_string(*version) + " has not begun");
  return version.value_or(current);
}

Json ServerCore::PageJson(const BoardPage& page, const std::string& name, int64_t version, bool withStats) const {
  // Built member by member: nlohmann's initializer lists copy every value once more.
  Json entries = Json::array();
  // Reserving up front spares moving the entries while the list grows to its known length.
  entries.get_ref<Json::array_t&>().reserve(page.entries.size());
  for (const auto& e : page.entries) {
    Json entry(Json::value_t::object);
    entry["position"] = e.position;
    entry["accountId"] = AccountIdText(e.account);
    entry["value"] = e.value;
    entry["displayName"] = e.displayName;
    entry["avatarUrl"] = e.avatarUrl;
    // Without the request for statistics the member is absent; with it, an account that has none
    // gets an empty list.
    if (withStats) {
      Json stats = Json::array();
      for (const auto& [n, v] : e.statistics) {
        Json stat(Json::value_t::object);
        stat["name"] = n;
        stat["value"] = v;
        stats.push_back(std::move(stat));
      }
      entry["statistics"] = std::move(stats);
    }
    entries.push_back(std::move(entry));
  }
  Json reply(Json::value_t::object);
  reply["statisticName"] = name;
  reply["version"] = version;
  // The size comes from the board's answer and is not the number of entries listed here.
  reply["boardSize"] = page.size;
  reply["entries"] = std::move(entries);
  return reply;
}

Json ServerCore::GetLeaderboard(const Json& body, const Caller*, const RequestContext&) {
  std::string name = RequireString(body, "statisticName");
  int64_t version = BoardVersion(name, body);
  // Positions count from 0, and the lower bounds here keep the casts to size_t below from wrapping
  // a negative number.
  auto start = OptionalInt(body, "startPosition", 0, INT32_MAX).value_or(0);
  auto count = OptionalInt(body, "maxResultsCount", 1, kMaxPage).value_or(kMaxPage);
  bool stats = OptionalBool(body, "showStatistics", false);
  // The current version is passed beside the requested one, which may be that of an ended
  // tournament.
  BoardPage page = m_Boards.Top(name, version, static_cast<size_t>(start), static_cast<size_t>(count), stats,
                                TournamentVersion());
  return PageJson(page, name, version, stats);
}

// Differs from GetLeaderboard in that the page is placed by the caller's account instead of a
// start position, and that one entry is the default rather than 100. It reads `caller` unchecked,
// so its route must require a signed-in caller.
Json ServerCore::GetLeaderboardAround(const Json& body, const Caller* caller, const RequestContext&) {
  std::string name = RequireString(body, "statisticName");
  int64_t version = BoardVersion(name, body);
  auto count = OptionalInt(body, "maxResultsCount", 1, kMaxPage).value_or(1);
  bool stats = OptionalBool(body, "showStatistics", false);
  BoardPage page = m_Boards.Around(name, version, caller->account, static_cast<size_t>(count), stats,
                                   TournamentVersion());
  return PageJson(page, name, version, stats);
}

}  // namespace vorrel::server
