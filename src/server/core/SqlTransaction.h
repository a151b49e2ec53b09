/*
 * Turns storage operations into statements run inside one database transaction. The constructor
 * begins it, the methods prepare, bind and step statements on a connection they share, and Commit
 * ends it; destruction without Commit rolls everything back. Results are copied into plain rows by
 * column position, so a SELECT's column list and the code reading it must change together. Writes
 * that UPDATE first use the number of changed rows to decide whether to INSERT, and rely on the
 * transaction to keep other writers out between the two.
 */
#pragma once
// The storage's statements, written once for every SQL database: plain SQL with positional `?`
// parameters only, no upserts (UPDATE, then INSERT when nothing changed), ids assigned here.
// `Db` opens and ends transactions and prepares statements (SqliteDb, PgConnection).
#include <mutex>
#include <string>

#include "server/core/Storage.h"

namespace vorrel::server {


// The order matches the indexes 0 to 6 in ReadAccount, and the trailing space lets a WHERE clause
// be appended directly.
inline const char* const kAccountColumns =
    "SELECT id, custom_id, platform_id, display_name, avatar_url, created_at, deleted_at FROM accounts ";

// Reads the current row, so Step must have returned true before. A NULL custom id, platform id or
// deletion time becomes an empty optional.
template <typename Statement>
inline Account ReadAccount(const Statement& s) {
  return {s.Int(0), s.OptText(1), s.OptText(2), s.Text(3), s.Text(4), s.Int(5), s.OptInt(6)};
}

// Expects the columns in the order TakeDeliveries selects them. Only to_account is read as
// nullable: empty means the campaign is not limited to one account.
template <typename Statement>
inline PushCampaign ReadCampaign(const Statement& s) {
  return {s.Int(0), s.Text(1), s.Text(2), s.Int(3), s.Int(4), s.OptInt(5), s.Int(6)};
}

// `Db` is bound at compile time: a further database needs the same method names and kShareRow, but
// no common base class. The transaction only refers to the connection, which must outlive it.
template <typename Db>
class SqlTransaction : public StorageTransaction {
 public:
  // `turn` is held until the transaction ends (write transactions of one process take turns).
  SqlTransaction(std::unique_lock<std::mutex> turn, Db& db, bool write, const std::string* scope = nullptr)
      : m_Lock(std::move(turn)), m_Db(db) {
    // With a scope, `write` is not looked at; SqliteDb answers BeginScoped with an ordinary write
    // transaction. If beginning throws, the destructor does not run, but m_Lock is already built
    // and gives the turn back.
    if (scope) m_Db.BeginScoped(*scope);
    else m_Db.Begin(write);
  }
  // The rollback runs in the body, before the members are destroyed, so m_Lock still holds the
  // turn and the next transaction cannot begin on a connection that has one open.
  ~SqlTransaction() override {
    if (!m_Done) m_Db.Rollback();
  }
  // m_Done is set only after COMMIT succeeded; if it throws, the destructor still rolls back. The
  // turn ends with the object, not here.
  void Commit() override {
    m_Db.Commit();
    m_Done = true;
  }
  // `last` is the latest number the caller knows. SqliteDb returns last + 1, so 41 gives 42.
  int64_t NextStatisticSeq(int64_t last) override { return m_Db.NextStatisticSeq(last); }
  // SqliteDb does nothing here, because its write transactions already exclude one another.
  void LockScope(const std::string& scope) override { m_Db.LockScope(scope); }

  // Neither this nor the two lookups below filter on deleted_at: a deleted account is still found,
  // with deletedAt set, and the caller must check it.
  std::optional<Account> FindAccount(int64_t id) override {
    // Static because SqliteDb caches prepared statements by the address of the text. A temporary
    // string could leave its address to another text, which would then get this statement.
    static const std::string sql = std::string(kAccountColumns) + "WHERE id = ?";
    return One(sql.c_str(), id);
  }
  std::optional<Account> FindAccountByCustomId(const std::string& customId) override {
    static const std::string sql = std::string(kAccountColumns) + "WHERE custom_id = ?";
    return One(sql.c_str(), customId);
  }
  std::optional<Account> FindAccountByPlatformId(const std::string& platformId) override {
    static const std::string sql = std::string(kAccountColumns) + "WHERE platform_id = ?";
    return One(sql.c_str(), platformId);
  }
  void InsertAccount(const Account& a) override {
    m_Db.Prepare("INSERT INTO accounts (id, custom_id, platform_id, display_name, avatar_url, created_at, deleted_at)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?)")
        .BindAll(a.id, a.customId, a.platformId, a.displayName, a.avatarUrl, a.createdAt, a.deletedAt)
        .Run();
  }
  // The row count is dropped here and in the two setters below, so an id without an account
  // changes nothing and raises no error.
  void SetDisplayName(int64_t id, const std::string& name) override {
    m_Db.Prepare("UPDATE accounts SET display_name = ? WHERE id = ?").BindAll(name, id).Run();
  }
  void SetAvatarUrl(int64_t id, const std::string& url) override {
    m_Db.Prepare("UPDATE accounts SET avatar_url = ? WHERE id = ?").BindAll(url, id).Run();
  }
  void SetPlatformId(int64_t id, const std::string& platformId) override {
    m_Db.Prepare("UPDATE accounts SET platform_id = ? WHERE id = ?").BindAll(platformId, id).Run();
  }
  // The account row stays and is only stamped; what hangs on it is deleted. All of it belongs to
  // the caller's transaction, so a failure halfway undoes the whole.
  void DeleteAccount(int64_t id, int64_t now) override {
    m_Db.Prepare("UPDATE accounts SET deleted_at = ? WHERE id = ?").BindAll(now, id).Run();
    m_Db.Prepare("DELETE FROM sessions WHERE account_id = ?").BindAll(id).Run();
    m_Db.Prepare("DELETE FROM player_statistics WHERE account_id = ?").BindAll(id).Run();
    m_Db.Prepare("DELETE FROM player_data WHERE account_id = ?").BindAll(id).Run();
    m_Db.Prepare("DELETE FROM player_tags WHERE account_id = ?").BindAll(id).Run();
    // Must come before the devices are deleted: the subquery finds the tokens through push_devices
    // and would match nothing afterwards. Deliveries already made stay in the table.
    m_Db.Prepare("DELETE FROM push_deliveries WHERE delivered_at IS NULL AND device_token IN"
                 " (SELECT device_token FROM push_devices WHERE account_id = ?)")
        .BindAll(id)
        .Run();
    m_Db.Prepare("DELETE FROM push_devices WHERE account_id = ?").BindAll(id).Run();
    m_Db.Prepare("DELETE FROM round_tickets WHERE account_id = ?").BindAll(id).Run();
    m_Db.Prepare("DELETE FROM round_bests WHERE account_id = ?").BindAll(id).Run();
    m_Db.Prepare("DELETE FROM link_conflicts WHERE guest_id = ?").BindAll(id).Run();
  }
  void ForEachProfile(const std::function<void(int64_t, const std::string&, const std::string&)>& fn) override {
    // The callback runs while this statement is still being stepped. With SqliteDb the statement
    // is shared through the cache, so a callback must not call ForEachProfile again on the same
    // connection.
    auto s = m_Db.Prepare("SELECT id, display_name, avatar_url FROM accounts WHERE deleted_at IS NULL");
    while (s.Step()) fn(s.Int(0), s.Text(1), s.Text(2));
  }

  void InsertSession(const std::string& ticketHash, const Session& session, int64_t now) override {
    m_Db.Prepare("INSERT INTO sessions (ticket_hash, account_id, platform_id, created_at, expires_at)"
                 " VALUES (?, ?, ?, ?, ?)")
        .BindAll(ticketHash, session.accountId, session.platformId, now, session.expiresAt)
        .Run();
  }
  // Does not compare with the clock: an expired session is returned until DeleteExpiredSessions
  // removes it, so the caller has to check expiresAt.
  std::optional<Session> FindSession(const std::string& ticketHash) override {
    auto s = m_Db.Prepare("SELECT account_id, platform_id, expires_at FROM sessions WHERE ticket_hash = ?");
    s.BindAll(ticketHash);
    if (!s.Step()) return std::nullopt;
    return Session{s.Int(0), s.OptText(1), s.Int(2)};
  }
  // The limit is inclusive: at now = 1000 a row expiring at 1000 goes and one expiring at 1001
  // stays. Once a nonce's row is gone UseCodeNonce accepts it again, so its expiresAt must not lie
  // before the end of the code it belongs to.
  void DeleteExpiredSessions(int64_t now) override {
    m_Db.Prepare("DELETE FROM sessions WHERE expires_at <= ?").BindAll(now).Run();
    m_Db.Prepare("DELETE FROM used_codes WHERE expires_at <= ?").BindAll(now).Run();
  }

  // True for a nonce not yet on record, false for a repeat. Look-up and insert are two statements,
  // so this belongs in a write transaction.
  bool UseCodeNonce(const std::string& nonce, int64_t expiresAt, int64_t now) override {
    auto s = m_Db.Prepare("SELECT expires_at FROM used_codes WHERE nonce = ?");
    s.BindAll(nonce);
    if (s.Step()) return false;
    m_Db.Prepare("INSERT INTO used_codes (nonce, expires_at) VALUES (?, ?)").BindAll(nonce, expiresAt).Run();
    return true;
  }
  // Keeps one row per guest and platform id. A repeated conflict overwrites created_at, so a
  // window measured from it starts again.
  void RecordLinkConflict(int64_t guestId, const std::string& platformId, int64_t now) override {
    if (m_Db.Prepare("UPDATE link_conflicts SET created_at = ? WHERE guest_id = ? AND platform_id = ?")
            .BindAll(now, guestId, platformId)
            .Run() == 0)
      m_Db.Prepare("INSERT INTO link_conflicts (guest_id, platform_id, created_at) VALUES (?, ?, ?)")
          .BindAll(guestId, platformId, now)
          .Run();
  }
  // Returns the time of the latest conflict; judging its age is left to the caller.
  std::optional<int64_t> FindLinkConflict(int64_t guestId, const std::string& platformId) override {
    auto s = m_Db.Prepare("SELECT created_at FROM link_conflicts WHERE guest_id = ? AND platform_id = ?");
    s.BindAll(guestId, platformId);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
  }

  // The column is read and written as a signed 64-bit number, so the seed's bits are cast here and
  // cast back in FindRoundTicket: 2^64 - 1 is stored as -1 and returns unchanged.
  void InsertRoundTicket(const RoundTicketRow& t) override {
    m_Db.Prepare("INSERT INTO round_tickets (id, account_id, round, version, seed, expires_at, used_at)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?)")
        .BindAll(t.id, t.accountId, t.round, t.version, static_cast<int64_t>(t.seed), t.expiresAt, t.usedAt)
        .Run();
  }
  // Used and expired tickets are returned too; usedAt and expiresAt tell them apart.
  std::optional<RoundTicketRow> FindRoundTicket(const std::string& id) override {
    auto s = m_Db.Prepare("SELECT account_id, round, version, seed, expires_at, used_at FROM round_tickets WHERE id = ?");
    s.BindAll(id);
    if (!s.Step()) return std::nullopt;
    return RoundTicketRow{id, s.Int(0), s.Int(1), s.Int(2), static_cast<uint64_t>(s.Int(3)), s.Int(4), s.OptInt(5)};
  }
  // Check and mark are one statement: of two attempts on a ticket, the first changes 1 row and
  // gets true, the second changes 0 and gets false. An unknown id gives false as well. Expiry is
  // not checked here.
  bool UseRoundTicket(const std::string& id, int64_t now) override {
    return m_Db.Prepare("UPDATE round_tickets SET used_at = ? WHERE id = ? AND used_at IS NULL").BindAll(now, id).Run() == 1;
  }
  std::optional<RoundBestRow> FindRoundBest(int64_t accountId, int64_t version, int64_t round) override {
    auto s = m_Db.Prepare("SELECT score, record, verified_at FROM round_bests"
                          " WHERE account_id = ? AND version = ? AND round = ?");
    s.BindAll(accountId, version, round);
    if (!s.Step()) return std::nullopt;
    return RoundBestRow{accountId, version, round, s.Int(0), s.Text(1), s.Int(2)};
  }
  // Overwrites even a higher score, so the caller must compare with FindRoundBest first. SQLite
  // counts matched rows as changed even when the values are equal, so repeating the same write
  // does not fall through to the INSERT.
  void PutRoundBest(const RoundBestRow& b) override {
    if (m_Db.Prepare("UPDATE round_bests SET score = ?, record = ?, verified_at = ?"
                     " WHERE account_id = ? AND version = ? AND round = ?")
            .BindAll(b.score, b.record, b.verifiedAt, b.accountId, b.version, b.round)
            .Run() == 0)
      m_Db.Prepare("INSERT INTO round_bests (account_id, version, round, score, record, verified_at)"
                   " VALUES (?, ?, ?, ?, ?, ?)")
          .BindAll(b.accountId, b.version, b.round, b.score, b.record, b.verifiedAt)
          .Run();
  }
  // Adds the best score of each round stored for this version: 300, 450 and 250 give 1000. An
  // account without rows gets 0.
  int64_t VerifiedRoundSum(int64_t accountId, int64_t version) override {
    auto s = m_Db.Prepare("SELECT score FROM round_bests WHERE account_id = ? AND version = ?");
    s.BindAll(accountId, version);
    int64_t sum = 0;
    while (s.Step()) sum += s.Int(0);
    return sum;
  }
  // A round best goes only when its version is below `version` and it was verified before
  // `before`. Tickets go by expiry alone, used or not; one that expires exactly at `now` stays for
  // a later call.
  void DeleteOldRounds(int64_t version, int64_t before, int64_t now) override {
    m_Db.Prepare("DELETE FROM round_bests WHERE version < ? AND verified_at < ?").BindAll(version, before).Run();
    m_Db.Prepare("DELETE FROM round_tickets WHERE expires_at < ?").BindAll(now).Run();
  }

  // Statistics that have no versions are stored under version 0, so callers must pass 0 for them.
  std::optional<StatisticRow> FindStatistic(int64_t accountId, const std::string& name, int64_t version) override {
    auto s = m_Db.Prepare("SELECT value, reached_seq FROM player_statistics"
                          " WHERE account_id = ? AND name = ? AND version = ?");
    s.BindAll(accountId, name, version);
    if (!s.Step()) return std::nullopt;
    return StatisticRow{accountId, name, version, s.Int(0), s.Int(1)};
  }
  // Replaces value and sequence without comparing; WriteStatistics decides beforehand whether a
  // new value counts.
  void PutStatistic(const StatisticRow& r) override {
    if (m_Db.Prepare("UPDATE player_statistics SET value = ?, reached_seq = ?"
                     " WHERE account_id = ? AND name = ? AND version = ?")
            .BindAll(r.value, r.seq, r.accountId, r.name, r.version)
            .Run() == 0)
      m_Db.Prepare("INSERT INTO player_statistics (account_id, name, version, value, reached_seq)"
                   " VALUES (?, ?, ?, ?, ?)")
          .BindAll(r.accountId, r.name, r.version, r.value, r.seq)
          .Run();
  }
  std::vector<StatisticRow> StatisticsOf(int64_t accountId) override {
    std::vector<StatisticRow> rows;
    auto s = m_Db.Prepare("SELECT name, version, value, reached_seq FROM player_statistics"
                          " WHERE account_id = ? ORDER BY name, version");
    s.BindAll(accountId);
    while (s.Step()) rows.push_back({accountId, s.Text(0), s.Int(1), s.Int(2), s.Int(3)});
    return rows;
  }
  // The version limit applies to "TM" alone: with minTmVersion 5 a "TM" row of version 4 is
  // skipped, while a "HighScore" row of version 0 passes.
  void ForEachStatistic(int64_t minTmVersion, const std::function<void(const StatisticRow&)>& fn) override {
    auto s = m_Db.Prepare("SELECT account_id, name, version, value, reached_seq FROM player_statistics"
                          " WHERE name <> ? OR version >= ?");
    // An explicit std::string, since a bare literal converts equally well to the string and the
    // optional string overload of Bind and would not compile.
    s.BindAll(std::string("TM"), minTmVersion);
    while (s.Step()) fn({s.Int(0), s.Text(1), s.Int(2), s.Int(3), s.Int(4)});
  }
  // Rows come in no set order; a ranking has to sort them by itself.
  void ForEachBoardRow(const std::string& name, int64_t version,
                       const std::function<void(const StatisticRow&)>& fn) override {
    auto s = m_Db.Prepare("SELECT account_id, value, reached_seq FROM player_statistics WHERE name = ? AND version = ?");
    s.BindAll(name, version);
    while (s.Step()) fn({s.Int(0), name, version, s.Int(1), s.Int(2)});
  }
  // MAX over an empty table still yields one row, holding NULL, so Step alone does not show that
  // there is nothing; IsNull turns that case into 0.
  int64_t MaxStatisticSeq() override {
    auto s = m_Db.Prepare("SELECT MAX(reached_seq) FROM player_statistics");
    return s.Step() && !s.IsNull(0) ? s.Int(0) : 0;
  }

  std::map<std::string, DataRecord> DataOf(int64_t accountId) override {
    std::map<std::string, DataRecord> data;
    auto s = m_Db.Prepare("SELECT data_key, data_value, updated_at FROM player_data WHERE account_id = ?");
    s.BindAll(accountId);
    while (s.Step()) data[s.Text(0)] = {s.Text(1), s.Int(2)};
    return data;
  }
  // Stores the value as given: the limits in ServerSettings on keys and lengths are not applied at
  // this level.
  void PutData(int64_t accountId, const std::string& key, const std::string& value, int64_t now) override {
    if (m_Db.Prepare("UPDATE player_data SET data_value = ?, updated_at = ? WHERE account_id = ? AND data_key = ?")
            .BindAll(value, now, accountId, key)
            .Run() == 0)
      m_Db.Prepare("INSERT INTO player_data (account_id, data_key, data_value, updated_at) VALUES (?, ?, ?, ?)")
          .BindAll(accountId, key, value, now)
          .Run();
  }

  std::vector<std::string> TagsOf(int64_t accountId) override {
    std::vector<std::string> tags;
    auto s = m_Db.Prepare("SELECT tag FROM player_tags WHERE account_id = ? ORDER BY tag");
    s.BindAll(accountId);
    while (s.Step()) tags.push_back(s.Text(0));
    return tags;
  }
  void AddTag(int64_t accountId, const std::string& tag) override {
    auto s = m_Db.Prepare("SELECT tag FROM player_tags WHERE account_id = ? AND tag = ?");
    s.BindAll(accountId, tag);
    // A tag the account already has is left alone, so adding it twice keeps one row.
    if (s.Step()) return;
    m_Db.Prepare("INSERT INTO player_tags (account_id, tag) VALUES (?, ?)").BindAll(accountId, tag).Run();
  }
  void RemoveTag(int64_t accountId, const std::string& tag) override {
    m_Db.Prepare("DELETE FROM player_tags WHERE account_id = ? AND tag = ?").BindAll(accountId, tag).Run();
  }

  void RegisterDevice(const std::string& token, int64_t accountId, int64_t now) override {
    // A device that changes hands drops what was queued for its former account.
    m_Db.Prepare("DELETE FROM push_deliveries WHERE delivered_at IS NULL AND device_token IN"
                 " (SELECT device_token FROM push_devices WHERE device_token = ? AND account_id <> ?)")
        .BindAll(token, accountId)
        .Run();
    // The owner may change only now: the DELETE above recognises the former account by the row
    // this UPDATE overwrites. When the same account registers again, its queue is kept.
    if (m_Db.Prepare("UPDATE push_devices SET account_id = ?, registered_at = ? WHERE device_token = ?")
            .BindAll(accountId, now, token)
            .Run() == 0)
      m_Db.Prepare("INSERT INTO push_devices (device_token, account_id, registered_at) VALUES (?, ?, ?)")
          .BindAll(token, accountId, now)
          .Run();
  }
  std::optional<int64_t> DeviceAccount(const std::string& token) override {
    auto s = m_Db.Prepare("SELECT account_id FROM push_devices WHERE device_token = ?");
    s.BindAll(token);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
  }
  // Fills in c.id, stores the campaign and queues one delivery per matching device. Returns the
  // number of devices queued, which may be 0.
  int64_t QueueCampaign(PushCampaign& c) override {
    {
      auto s = m_Db.Prepare("SELECT MAX(id) FROM push_campaigns");
      // One above the highest id: 7 gives 8, and an empty table, where MAX is NULL, gives 1. Two
      // writers reading the same maximum would pick the same id, so they must be kept apart by
      // their transactions.
      c.id = s.Step() && !s.IsNull(0) ? s.Int(0) + 1 : 1;
    }
    m_Db.Prepare("INSERT INTO push_campaigns (id, type, message, coin, version, to_account, created_at)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?)")
        .BindAll(c.id, c.type, c.message, c.coin, c.version, c.toAccount, c.createdAt)
        .Run();
    // The campaign id is bound as a constant column of the SELECT, so every selected device yields
    // one row with delivered_at NULL. Deleted accounts and accounts carrying the tag bound below
    // are left out.
    static const std::string fanOut =
        "INSERT INTO push_deliveries (campaign_id, device_token, delivered_at)"
        " SELECT ?, d.device_token, NULL FROM push_devices d JOIN accounts a ON a.id = d.account_id"
        " WHERE a.deleted_at IS NULL AND NOT EXISTS (SELECT 1 FROM player_tags t"
        " WHERE t.account_id = d.account_id AND t.tag = ?)";
    // The extra condition adds a third parameter at the end, so the order of binding is campaign
    // id, tag, account. The tag still excludes the account when it is addressed alone.
    static const std::string fanOutTo = fanOut + " AND d.account_id = ?";
    const std::string notAllow = "NotAllow";
    if (c.toAccount) return m_Db.Prepare(fanOutTo.c_str()).BindAll(c.id, notAllow, *c.toAccount).Run();
    return m_Db.Prepare(fanOut.c_str()).BindAll(c.id, notAllow).Run();
  }
  // Hands out what waits for a device, oldest campaign first, and marks it delivered in the same
  // transaction. Without a commit the deliveries stay waiting.
  std::vector<PushCampaign> TakeDeliveries(const std::string& token, int64_t now) override {
    std::vector<PushCampaign> campaigns;
    {
      // The block copies the rows and resets the SELECT before the UPDATE changes the column it
      // filters on.
      auto s = m_Db.Prepare(
          "SELECT c.id, c.type, c.message, c.coin, c.version, c.to_account, c.created_at"
          " FROM push_deliveries p JOIN push_campaigns c ON c.id = p.campaign_id"
          " WHERE p.device_token = ? AND p.delivered_at IS NULL ORDER BY c.id");
      s.BindAll(token);
      while (s.Step()) campaigns.push_back(ReadCampaign(s));
    }
    // Repeats the SELECT's condition instead of naming campaigns, so the transaction must keep new
    // deliveries out between the two; one slipping in would be marked without being returned.
    m_Db.Prepare("UPDATE push_deliveries SET delivered_at = ? WHERE device_token = ? AND delivered_at IS NULL")
        .BindAll(now, token)
        .Run();
    return campaigns;
  }

  // The table is used with the single row id 1; no value means SetTournamentFirstDay has not
  // stored it yet.
  std::optional<int64_t> TournamentFirstDay() override {
    auto s = m_Db.Prepare("SELECT first_day FROM tournament WHERE id = 1");
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
  }
  int64_t AgreedTournamentVersion() override {
    // A write that relies on the version holds the row (shared) until it ends, so the version
    // cannot advance in between (the advance needs the row alone).
    static const std::string sql = std::string("SELECT current_version FROM tournament WHERE id = 1") + Db::kShareRow;
    auto s = m_Db.Prepare(sql.c_str());
    // A missing tournament row also reads as version 0.
    return s.Step() ? s.Int(0) : 0;
  }
  // The version only moves forward: from 7, a call with 8 changes the row and returns true;
  // another with 8, or one with 6, returns false. Without the row it returns false too.
  bool AdvanceTournamentVersion(int64_t version) override {
    return m_Db.Prepare("UPDATE tournament SET current_version = ? WHERE id = 1 AND current_version < ?")
               .BindAll(version, version)
               .Run() == 1;
  }
  void SetTournamentFirstDay(int64_t day) override {
    m_Db.Prepare("INSERT INTO tournament (id, first_day) VALUES (1, ?)").BindAll(day).Run();
  }

 private:
  // `sql` must select kAccountColumns and take one parameter. The account is copied out before `s`
  // is destroyed and resets the cached statement.
  template <typename T>
  std::optional<Account> One(const char* sql, const T& key) {
    auto s = m_Db.Prepare(sql);
    s.BindAll(key);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
  }

  // Not used after construction; it is kept so that the turn lasts as long as the object.
  std::unique_lock<std::mutex> m_Lock;
  Db& m_Db;
  // Tells the destructor that nothing is left to roll back.
  bool m_Done = false;
};

}  // namespace vorrel::server
