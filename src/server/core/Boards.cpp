/*
 * Answers leaderboard reads from rank indexes in memory, or from Redis once Share has been called.
 * Top and Around first ask InRedis where a board lives; for one in memory, Board fetches the
 * index, and PageOf and MakeEntry build the entries under the shared lock. Names and statistics
 * come from the profiles and indexes here, or from Decorate when Redis holds them. m_Mutex guards
 * the indexes, the profiles and the list of old boards, and it is not recursive, so Board must be
 * called before the lock is taken.
 */
#include "server/core/Boards.h"

#include <algorithm>
#include <mutex>

#include "server/core/RedisBoards.h"

namespace vorrel::server {

void Boards::Share(std::unique_ptr<RedisBoards> shared) { m_Shared = std::move(shared); }

bool Boards::InRedis(const std::string& name, int64_t version) const {
  std::shared_lock lock(m_Mutex);
  return m_Shared && !(name == "TM" && version < m_MinResident);
}

void Boards::Load(Storage& storage, StorageTransaction& tx, int64_t minResident) {
  if (m_Shared) {
    {
      // The lock ends with this block because the callback given to Attach takes the same mutex.
      std::unique_lock lock(m_Mutex);
      m_Storage = &storage;
      m_MinResident = minResident;
    }
    m_Shared->Attach(storage, [this] {
      std::shared_lock lock(m_Mutex);
      return m_MinResident;
    });
    // Writes of every instance wait meanwhile (the caller's transaction is a write).
    if (!m_Shared->Ready()) m_Shared->Rebuild();
    return;
  }
  // Everything is gathered into locals first and swapped in under the lock, so readers are not
  // held up while storage is read.
  std::map<Key, std::vector<RankEntry>> rows;
  tx.ForEachStatistic(minResident,
                      [&](const StatisticRow& r) { rows[{r.name, r.version}].push_back({r.value, r.seq, r.accountId}); });
  std::unordered_map<int64_t, Profile> profiles;
  tx.ForEachProfile([&](int64_t id, const std::string& name, const std::string& avatar) {
    profiles[id] = {name, avatar};
  });
  std::unique_lock lock(m_Mutex);
  m_Storage = &storage;
  m_MinResident = minResident;
  m_Indexes.clear();
  for (auto& [key, entries] : rows) {
    auto index = std::make_shared<RankIndex>();
    index->Load(std::move(entries));
    m_Indexes[key] = std::move(index);
  }
  m_Profiles = std::move(profiles);
  // The indexes these versions named have just been cleared, so the list must go with them.
  m_OldBoards.clear();
}

void Boards::Trim(int64_t minResident) {
  std::unique_lock lock(m_Mutex);
  m_MinResident = minResident;
  for (auto it = m_Indexes.begin(); it != m_Indexes.end();) {
    // Boards on m_OldBoards are left to Board, which evicts them itself. When `minResident` goes
    // from 6 to 7, board 6 is dropped, while a board 3 that was read recently stays.
    bool old = it->first.first == "TM" && it->first.second < minResident &&
               std::find(m_OldBoards.begin(), m_OldBoards.end(), it->first.second) == m_OldBoards.end();
    it = old ? m_Indexes.erase(it) : std::next(it);
  }
}

std::shared_ptr<const RankIndex> Boards::Board(const std::string& name, int64_t version) const {
  std::shared_ptr<RankIndex> board;
  Storage* storage = nullptr;
  {
    std::shared_lock lock(m_Mutex);
    auto it = m_Indexes.find({name, version});
    if (it != m_Indexes.end()) board = it->second;
    bool old = name == "TM" && version < m_MinResident;
    // A resident board needs no bookkeeping, and an old one that is already first in the list
    // needs no reordering, so both return without the exclusive lock.
    if (!old || (board && m_OldBoards.size() && m_OldBoards.front() == version)) return board;
    storage = m_Storage;
  }
  // An old board that is in memory but not first skips the read and is just moved up below. The
  // storage read itself runs without the lock.
  if (!board) {
    if (!storage) return nullptr;
    std::vector<RankEntry> rows;
    auto tx = storage->Begin(false);
    tx->ForEachBoardRow(name, version, [&](const StatisticRow& r) { rows.push_back({r.value, r.seq, r.accountId}); });
    tx->Commit();
    board = std::make_shared<RankIndex>();
    board->Load(std::move(rows));
  }
  std::unique_lock lock(m_Mutex);
  auto& slot = m_Indexes[{name, version}];
  // Two readers may have loaded the same board at once; the first one stored wins and both return
  // it. If the board was evicted between the two locks, it is put back here.
  if (!slot) slot = board;
  board = slot;
  m_OldBoards.remove(version);
  m_OldBoards.push_front(version);
  // With two boards kept, reading 3, then 5, then 4 leaves the list at 4, 5 and erases board 3.
  while (m_OldBoards.size() > kKeptOldBoards) {
    m_Indexes.erase({"TM", m_OldBoards.back()});
    m_OldBoards.pop_back();
  }
  return board;  // stays readable even when a later read pushes it out of memory
}

void Boards::Set(const StatisticRow& row) {
  if (m_Shared) return m_Shared->Set(row);
  std::unique_lock lock(m_Mutex);
  auto& index = m_Indexes[{row.name, row.version}];
  if (!index) index = std::make_shared<RankIndex>();
  index->Set(row.accountId, row.value, row.seq);
}

void Boards::SetProfile(int64_t account, const std::string& displayName, const std::string& avatarUrl) {
  if (m_Shared) return m_Shared->SetProfile(account, displayName, avatarUrl);
  std::unique_lock lock(m_Mutex);
  m_Profiles[account] = {displayName, avatarUrl};
}

void Boards::RemoveAccount(int64_t account) {
  // There is no return here, unlike in Set and SetProfile: ended boards stay in memory even with
  // Redis, and the account must leave those too.
  if (m_Shared) m_Shared->RemoveAccount(account);
  std::unique_lock lock(m_Mutex);
  for (auto& [key, index] : m_Indexes) index->Remove(account);
  m_Profiles.erase(account);
}

// The caller must hold m_Mutex, and the pointer is good only while it does.
const RankIndex* Boards::Find(const std::string& name, int64_t version) const {
  auto it = m_Indexes.find({name, version});
  return it == m_Indexes.end() ? nullptr : it->second.get();
}

BoardEntry Boards::MakeEntry(size_t position, const RankEntry& e, bool withStats, int64_t statsVersion) const {
  BoardEntry entry{position, e.account, e.value, {}, {}, {}};
  auto p = m_Profiles.find(e.account);
  if (p != m_Profiles.end()) {
    entry.displayName = p->second.displayName;
    entry.avatarUrl = p->second.avatarUrl;
  }
  if (withStats) {
    for (auto [name, version] : {std::pair<const char*, int64_t>{"HighScore", 0}, {"TM", statsVersion}, {"Trophy", 0}}) {
      const RankIndex* index = Find(name, version);
      // A statistic is left out, not shown as 0, when the account has no entry or the board is not
      // in memory.
      if (auto found = index ? index->Find(e.account) : std::nullopt) entry.statistics.push_back({name, found->value});
    }
  }
  return entry;
}

BoardPage Boards::PageOf(const RankIndex* index, size_t start, size_t count, bool withStats,
                         int64_t statsVersion) const {
  BoardPage page;
  if (!index) return page;
  page.size = index->Size();
  size_t position = start;
  for (const RankEntry& e : index->Page(start, count)) page.entries.push_back(MakeEntry(position++, e, withStats, statsVersion));
  return page;
}

BoardPage Boards::Top(const std::string& name, int64_t version, size_t start, size_t count, bool withStats,
                      int64_t statsVersion) const {
  if (InRedis(name, version)) return m_Shared->Top(name, version, start, count, withStats, statsVersion);
  auto board = Board(name, version);
  BoardPage page;
  {
    std::shared_lock lock(m_Mutex);
    // With Redis in use, the statistics are left to Decorate below, which runs after the lock is
    // released.
    page = PageOf(board.get(), start, count, withStats && !m_Shared, statsVersion);
  }
  if (m_Shared) m_Shared->Decorate(page.entries, withStats, statsVersion);
  return page;
}

BoardPage Boards::Around(const std::string& name, int64_t version, int64_t account, size_t count, bool withStats,
                         int64_t statsVersion) const {
  if (InRedis(name, version)) return m_Shared->Around(name, version, account, count, withStats, statsVersion);
  BoardPage page = AroundInMemory(name, version, account, count, withStats && !m_Shared, statsVersion);
  if (m_Shared) m_Shared->Decorate(page.entries, withStats, statsVersion);
  return page;
}

BoardPage Boards::AroundInMemory(const std::string& name, int64_t version, int64_t account, size_t count,
                                 bool withStats, int64_t statsVersion) const {
  auto board = Board(name, version);
  std::shared_lock lock(m_Mutex);
  const RankIndex* index = board.get();
  std::optional<size_t> rank = index ? index->Rank(account) : std::nullopt;
  if (!rank) {
    BoardPage page;
    page.size = index ? index->Size() : 0;
    // Positions count from 0, so the board's size is the place just after its last entry.
    page.entries.push_back(MakeEntry(page.size, {0, 0, account}, withStats, statsVersion));
    return page;
  }
  size_t size = index->Size();
  // Centres the account, then shifts the window back if it runs past the end. With rank 7, count
  // 10 and size 12, the start is 7 - 4 = 3; as 3 + 10 exceeds 12, it becomes 2 and the page covers
  // 2 to 11. A board smaller than `count` starts at 0.
  size_t start = *rank > (count - 1) / 2 ? *rank - (count - 1) / 2 : 0;
  if (start + count > size) start = size > count ? size - count : 0;
  return PageOf(index, start, count, withStats, statsVersion);
}

std::optional<size_t> Boards::Rank(const std::string& name, int64_t version, int64_t account) const {
  std::shared_lock lock(m_Mutex);
  const RankIndex* index = Find(name, version);
  return index ? index->Rank(account) : std::nullopt;
}

}  // namespace vorrel::server
