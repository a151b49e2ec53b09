#pragma once
// The order-statistic index of one leaderboard, in memory. Places are a total order: higher
// value first; equal values by who reached the value first (the lower write sequence), then by
// account id. A rank and the start of a page take O(log n): the entries live in sorted blocks
// of bounded size, and a Fenwick tree over the block sizes turns a block into its first place and
// a place into its block. Not thread-safe; Boards guards it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vorrel::server {

struct RankEntry {
  int64_t value = 0;
  int64_t seq = 0;      // write sequence at which the value was reached
  int64_t account = 0;
};

// True when `a` is placed before `b`.
inline bool PlacedBefore(const RankEntry& a, const RankEntry& b) {
  if (a.value != b.value) return a.value > b.value;
  if (a.seq != b.seq) return a.seq < b.seq;
  return a.account < b.account;
}

class RankIndex {
 public:
  // Inserts the account's entry or moves it to its new value.
  void Set(int64_t account, int64_t value, int64_t seq);
  void Remove(int64_t account);
  // Replaces everything with `entries` (any order, one per account).
  void Load(std::vector<RankEntry> entries);

  std::optional<RankEntry> Find(int64_t account) const;
  // 0-based place of the account, if it has an entry.
  std::optional<size_t> Rank(int64_t account) const;
  // Up to `count` entries from 0-based place `start`, in order.
  std::vector<RankEntry> Page(size_t start, size_t count) const;
  size_t Size() const { return m_Entries.size(); }

 private:
  static constexpr size_t kBlock = 512;  // blocks hold 1 to 2 * kBlock entries

  struct Stored {
    int64_t value, seq;
  };
  void Insert(const RankEntry& entry);
  void Erase(const RankEntry& entry);
  size_t BlockFor(const RankEntry& entry) const;
  void RebuildTree();
  void TreeAdd(size_t block, long delta);
  size_t TreePrefix(size_t block) const;  // entries in blocks before `block`
  // Block holding 0-based place `place` and the place's offset in it.
  std::pair<size_t, size_t> Locate(size_t place) const;

  std::vector<std::vector<RankEntry>> m_Blocks;
  std::vector<RankEntry> m_Last;  // last entry of each block, for the block search
  std::vector<long> m_Tree;       // Fenwick tree over block sizes, 1-based
  std::unordered_map<int64_t, Stored> m_Entries;
};

}  // namespace vorrel::server
