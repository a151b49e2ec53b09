#pragma once
// The service's storage, one transaction per request. SqliteStorage is the default; another
// database joins by implementing these two classes (the statements are plain parameterised SQL).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorrel::server {

struct Account {
  int64_t id = 0;
  std::optional<std::string> customId;    // guest accounts
  std::optional<std::string> platformId;  // accounts tied to the platform sign-in
  std::string displayName;
  std::string avatarUrl;
  int64_t createdAt = 0;
  std::optional<int64_t> deletedAt;
};

struct Session {
  int64_t accountId = 0;
  std::optional<std::string> platformId;  // set when the session came from the platform sign-in
  int64_t expiresAt = 0;
};

struct StatisticRow {
  int64_t accountId = 0;
  std::string name;
  int64_t version = 0;
  int64_t value = 0;
  int64_t seq = 0;  // write sequence at which `value` was reached (tie order)
};

struct DataRecord {
  std::string value;
  int64_t updatedAt = 0;
};

struct PushCampaign {
  int64_t id = 0;
  std::string type;  // "reward" or "comeback"
  std::string message;
  int64_t coin = 0;
  int64_t version = 0;
  std::optional<int64_t> toAccount;
  int64_t createdAt = 0;
};

// A tournament round ticket: the seed and round it names, for one account and version.
struct RoundTicketRow {
  std::string id;
  int64_t accountId = 0;
  int64_t round = 0;
  int64_t version = 0;
  uint64_t seed = 0;
  int64_t expiresAt = 0;
  std::optional<int64_t> usedAt;
};

// The verified best of one round of one tournament, with the record that proved it (base64).
struct RoundBestRow {
  int64_t accountId = 0;
  int64_t version = 0;
  int64_t round = 0;
  int64_t score = 0;
  std::string record;
  int64_t verifiedAt = 0;
};

class StorageTransaction {
 public:
  virtual ~StorageTransaction() = default;  // rolls back unless committed
  virtual void Commit() = 0;
  // Waits, inside this transaction, for the writes of `scope` (see Storage::BeginFor).
  virtual void LockScope(const std::string& scope) = 0;

  virtual std::optional<Account> FindAccount(int64_t id) = 0;
  virtual std::optional<Account> FindAccountByCustomId(const std::string& customId) = 0;
  virtual std::optional<Account> FindAccountByPlatformId(const std::string& platformId) = 0;
  virtual void InsertAccount(const Account& account) = 0;
  virtual void SetDisplayName(int64_t id, const std::string& name) = 0;
  virtual void SetAvatarUrl(int64_t id, const std::string& url) = 0;
  virtual void SetPlatformId(int64_t id, const std::string& platformId) = 0;
  // Marks the account deleted and removes its sessions, statistics, data, tags and devices.
  virtual void DeleteAccount(int64_t id, int64_t now) = 0;
  // Every live account's id, display name and avatar URL.
  virtual void ForEachProfile(const std::function<void(int64_t, const std::string&, const std::string&)>& fn) = 0;

  virtual void InsertSession(const std::string& ticketHash, const Session& session, int64_t now) = 0;
  virtual std::optional<Session> FindSession(const std::string& ticketHash) = 0;
  virtual void DeleteExpiredSessions(int64_t now) = 0;

  // Records a sign-in code's nonce; false when it was recorded before (the code is reused).
  virtual bool UseCodeNonce(const std::string& nonce, int64_t expiresAt, int64_t now) = 0;
  virtual void RecordLinkConflict(int64_t guestId, const std::string& platformId, int64_t now) = 0;
  // When `guestId` last got 1012 for `platformId`.
  virtual std::optional<int64_t> FindLinkConflict(int64_t guestId, const std::string& platformId) = 0;

  virtual std::optional<StatisticRow> FindStatistic(int64_t accountId, const std::string& name, int64_t version) = 0;
  virtual void PutStatistic(const StatisticRow& row) = 0;
  virtual std::vector<StatisticRow> StatisticsOf(int64_t accountId) = 0;
  // Every row of "HighScore", "Trophy" and of "TM" versions from `minTmVersion` on.
  virtual void ForEachStatistic(int64_t minTmVersion, const std::function<void(const StatisticRow&)>& fn) = 0;
  // Every row of one board.
  virtual void ForEachBoardRow(const std::string& name, int64_t version,
                               const std::function<void(const StatisticRow&)>& fn) = 0;
  virtual int64_t MaxStatisticSeq() = 0;
  // The write sequence of the next statistic write; `last` is the one this process used last.
  virtual int64_t NextStatisticSeq(int64_t last) = 0;

  virtual std::map<std::string, DataRecord> DataOf(int64_t accountId) = 0;
  virtual void PutData(int64_t accountId, const std::string& key, const std::string& value, int64_t now) = 0;

  virtual std::vector<std::string> TagsOf(int64_t accountId) = 0;
  virtual void AddTag(int64_t accountId, const std::string& tag) = 0;
  virtual void RemoveTag(int64_t accountId, const std::string& tag) = 0;

  // Ties the device token to the account (a token moves with the device's current account).
  virtual void RegisterDevice(const std::string& token, int64_t accountId, int64_t now) = 0;
  virtual std::optional<int64_t> DeviceAccount(const std::string& token) = 0;
  // Stores the campaign under a new id and queues it for every device of its target accounts
  // that are live and not tagged "NotAllow"; returns the number of devices queued.
  virtual int64_t QueueCampaign(PushCampaign& campaign) = 0;
  // Queued campaigns of the device not yet delivered; marks them delivered.
  virtual std::vector<PushCampaign> TakeDeliveries(const std::string& token, int64_t now) = 0;

  virtual void InsertRoundTicket(const RoundTicketRow& ticket) = 0;
  virtual std::optional<RoundTicketRow> FindRoundTicket(const std::string& id) = 0;
  // Marks the ticket used; false when it had been used already (its one submission is taken).
  virtual bool UseRoundTicket(const std::string& id, int64_t now) = 0;
  virtual std::optional<RoundBestRow> FindRoundBest(int64_t accountId, int64_t version, int64_t round) = 0;
  virtual void PutRoundBest(const RoundBestRow& best) = 0;
  // The sum of the account's verified round bests of `version`.
  virtual int64_t VerifiedRoundSum(int64_t accountId, int64_t version) = 0;
  // Drops the round bests (and records) of versions before `version` verified before `before`,
  // and tickets that expired before `now`.
  virtual void DeleteOldRounds(int64_t version, int64_t before, int64_t now) = 0;

  virtual std::optional<int64_t> TournamentFirstDay() = 0;
  virtual void SetTournamentFirstDay(int64_t day) = 0;
  // The "TM" version every instance has agreed on (the highest any of them has begun).
  virtual int64_t AgreedTournamentVersion() = 0;
  // Moves the agreed version up to `version`; true when this call moved it (inside a write).
  virtual bool AdvanceTournamentVersion(int64_t version) = 0;
};

class Storage {
 public:
  virtual ~Storage() = default;
  // Starts a transaction; write transactions are serialised.
  virtual std::unique_ptr<StorageTransaction> Begin(bool write) = 0;
  // A write that touches only what belongs to `scope` (one account's data, one custom id's
  // login): it takes turns with the writes of the same scope only, where the database allows it.
  // It changes no tournament row or push queue (those need Begin(true)); it may write its
  // account's statistics when the ranks are shared (their order comes from the storage's
  // sequence, and Redis keeps the later write whatever the publishing order).
  virtual std::unique_ptr<StorageTransaction> BeginFor(const std::string& scope) {
    (void)scope;
    return Begin(true);
  }
};

}  // namespace vorrel::server
