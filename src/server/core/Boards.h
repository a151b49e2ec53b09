#pragma once
// The leaderboards' rank indexes (one per statistic and version) and the names and avatars their
// entries show, in memory. Rebuilt from storage at start; changed only after a write committed.
// "TM" gets a board a day: the current and the previous one stay in memory; an older one is
// loaded from storage when it is read (an ended board never changes) and kept among the few
// read last. Readers share the lock; a change takes it alone.
#include <list>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/core/RankIndex.h"
#include "server/core/Storage.h"

namespace vorrel::server {

class RedisBoards;

struct BoardEntry {
  size_t position = 0;
  int64_t account = 0;
  int64_t value = 0;
  std::string displayName, avatarUrl;
  std::vector<std::pair<std::string, int64_t>> statistics;  // filled when asked
};

struct BoardPage {
  std::vector<BoardEntry> entries;
  size_t size = 0;  // entries on the whole board
};

class Boards {
 public:
  // Rebuilds the profiles and the indexes of "HighScore", "Trophy" and "TM" from `minResident`
  // on; older "TM" boards are read from `storage` when asked for.
  void Load(Storage& storage, StorageTransaction& tx, int64_t minResident);
  // From now on the ranks of "HighScore", "Trophy" and the resident "TM" boards, and the names,
  // live in Redis, shared by every instance (call before Load); ended "TM" boards stay in memory
  // once read, as they never change.
  void Share(std::unique_ptr<RedisBoards> shared);
  RedisBoards* Shared() const { return m_Shared.get(); }
  // A new tournament: drops the "TM" boards older than `minResident`, except the ones read last.
  void Trim(int64_t minResident);

  void Set(const StatisticRow& row);
  void SetProfile(int64_t account, const std::string& displayName, const std::string& avatarUrl);
  void RemoveAccount(int64_t account);

  // `statsVersion` is the "TM" version whose value the entries' statistics show.
  BoardPage Top(const std::string& name, int64_t version, size_t start, size_t count, bool withStats,
                int64_t statsVersion) const;
  // The account's neighbourhood of up to `count` entries; an account without an entry gets its
  // own entry alone, valued 0, placed after the last entry.
  BoardPage Around(const std::string& name, int64_t version, int64_t account, size_t count, bool withStats,
                   int64_t statsVersion) const;
  std::optional<size_t> Rank(const std::string& name, int64_t version, int64_t account) const;

 private:
  struct Profile {
    std::string displayName, avatarUrl;
  };
  using Key = std::pair<std::string, int64_t>;
  // The board, loading an old one when needed; null for a board without entries. Read it under
  // the shared lock (boards still in use may change).
  std::shared_ptr<const RankIndex> Board(const std::string& name, int64_t version) const;
  const RankIndex* Find(const std::string& name, int64_t version) const;
  BoardEntry MakeEntry(size_t position, const RankEntry& e, bool withStats, int64_t statsVersion) const;
  BoardPage PageOf(const RankIndex* index, size_t start, size_t count, bool withStats, int64_t statsVersion) const;

  bool InRedis(const std::string& name, int64_t version) const;
  BoardPage AroundInMemory(const std::string& name, int64_t version, int64_t account, size_t count, bool withStats,
                           int64_t statsVersion) const;
  static constexpr size_t kKeptOldBoards = 2;
  std::unique_ptr<RedisBoards> m_Shared;
  mutable std::shared_mutex m_Mutex;
  Storage* m_Storage = nullptr;
  int64_t m_MinResident = 0;
  mutable std::list<int64_t> m_OldBoards;  // "TM" versions loaded on demand, last read first
  mutable std::map<Key, std::shared_ptr<RankIndex>> m_Indexes;
  std::unordered_map<int64_t, Profile> m_Profiles;
};

}  // namespace vorrel::server
