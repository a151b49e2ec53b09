#pragma once
// The leaderboards' ranks in Redis, shared by every instance: one sorted set per board ("TM" a
// set per version) whose score is the value and whose member encodes the tie order, a hash per
// board from account to its member, and one hash of display names and avatars.
//
// Tie order in Redis: equal scores are ordered by member bytes, and a reverse range puts the
// greater member first, so a member is 16 hex digits of (~seq) then 16 of (~account): the lower
// write sequence (who reached the value first), then the lower account, comes first. Scores are
// doubles: values are exact up to 2^53 in magnitude (statistic values are 32-bit; a "Trophy" sum
// would have to pass 2^53 to lose its order).
//
// An entry changes only to a later write sequence (a script compares the members), so instances
// may publish in any order and a rebuild may overlap writes. The key "ready" says the ranks are
// complete: a rebuild from storage (Redis found empty, restarted or flushed, or a publish that did
// not reach it) sets it last; while it is missing every rank read is refused (1201), never guessed.
//
// Top pages (within the first kCachedTop places) are cached per instance. Each read still asks
// Redis, in the same single call that would fetch the page, whether the board's top generation
// (counted up by every write that enters or leaves the top), the profile generation (names,
// avatars, deletions) or the rebuild changed: order, values and names are never stale, and only
// the other boards' statistics shown beside a cached page may be up to kCacheAtMost old.
#include <atomic>
#include <chrono>
#include <memory>
#include <unordered_map>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/core/Boards.h"
#include "server/core/RedisClient.h"

namespace vorrel::server {

class RedisBoards {
 public:
  // Connects `connections` times. Throws std::runtime_error when Redis cannot be reached.
  RedisBoards(const RedisAddress& address, int connections);
  ~RedisBoards();

  // Where a rebuild reads from, and the first "TM" version it loads.
  void Attach(Storage& storage, std::function<int64_t()> minTmVersion);
  bool Ready();
  // Loads every rank and profile from storage unless another instance is doing it; false then.
  bool Rebuild();

  // After a commit; never throw (a failure clears "ready" as soon as Redis answers again).
  void Set(const StatisticRow& row) noexcept;
  void SetProfile(int64_t account, const std::string& displayName, const std::string& avatarUrl) noexcept;
  void RemoveAccount(int64_t account) noexcept;

  // Throw ServiceError 1201 while the ranks are incomplete (and start a rebuild).
  BoardPage Top(const std::string& name, int64_t version, size_t start, size_t count, bool withStats,
                int64_t statsVersion);
  BoardPage Around(const std::string& name, int64_t version, int64_t account, size_t count, bool withStats,
                   int64_t statsVersion);
  // Display names, avatars and (when asked) statistics of entries read elsewhere.
  void Decorate(std::vector<BoardEntry>& entries, bool withStats, int64_t statsVersion);

  // A rate limit shared by the instances in the same Redis: the token bucket `bucket` (an
  // account id, "login:ADDRESS") of `perSecond`, up to `burst`; nothing when Redis cannot be
  // reached (the caller decides).
  std::optional<bool> Allow(const std::string& bucket, double perSecond, double burst, int64_t nowMillis) noexcept;

  static constexpr size_t kCachedTop = 100;
  static constexpr std::chrono::milliseconds kCacheAtMost{1000};

  static std::string Member(int64_t seq, int64_t account);
  static int64_t AccountOfMember(const std::string& member);

 private:
  class Lease;
  RedisReply Run(const std::vector<std::string>& command);
  std::vector<RedisReply> RunAll(const std::vector<std::vector<std::string>>& commands);
  std::string Key(const std::string& what) const { return m_Address.keyPrefix + what; }
  std::string Board(const std::string& name, int64_t version) const { return name + ":" + std::to_string(version); }
  // The script by its text, or by its SHA1 (`sha`, loaded with SCRIPT LOAD) for bulk sends.
  std::vector<std::string> SetCommand(const StatisticRow& row, const std::string* sha = nullptr) const;
  RedisReply Read(const std::vector<std::string>& command);  // a rank read: refused, never guessed
  [[noreturn]] void Refused();  // the ranks are not complete: start a rebuild and refuse the read
  BoardPage PageOf(const RedisReply& range, size_t first, size_t size, bool withStats, int64_t statsVersion);
  static void ApplyProfiles(std::vector<BoardEntry>& entries, const RedisReply& profiles);
  static void ApplyStatistics(std::vector<BoardEntry>& entries, const RedisReply& stats);

  struct CachedPage {
    std::string generation;
    std::chrono::steady_clock::time_point fetched;
    BoardPage page;
  };
  std::mutex m_CacheMutex;
  std::unordered_map<std::string, std::shared_ptr<const CachedPage>> m_Cache;

  RedisAddress m_Address;
  std::mutex m_PoolMutex;
  std::vector<std::unique_ptr<RedisClient>> m_Free;
  Storage* m_Storage = nullptr;
  std::function<int64_t()> m_MinTmVersion;
  std::atomic<bool> m_Lost{false};  // a publish did not reach Redis
  std::atomic<bool> m_Rebuilding{false};
  std::mutex m_RebuildMutex;
  std::thread m_RebuildThread;
};

}  // namespace vorrel::server
