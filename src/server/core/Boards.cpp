#include "server/core/Boards.h"

#include <algorithm>
#include <mutex>

namespace vorrel::server {

void Boards::Load(StorageTransaction& tx, int64_t minResident) {
  std::map<std::pair<std::string, int64_t>, std::vector<RankEntry>> rows;
  tx.ForEachStatistic(minResident,
                      [&](const StatisticRow& r) { rows[{r.name, r.version}].push_back({r.value, r.seq, r.accountId}); });
  std::unordered_map<int64_t, Profile> profiles;
  tx.ForEachProfile([&](int64_t id, const std::string& name, const std::string& avatar) {
    profiles[id] = {name, avatar};
  });
  std::unique_lock lock(m_Mutex);
  m_Indexes.clear();
  for (auto& [key, entries] : rows) m_Indexes[key].Load(std::move(entries));
  m_Profiles = std::move(profiles);
  m_OldBoards.clear();
}

void Boards::EnsureResident(const std::string& name, int64_t version, int64_t minResident, Storage& storage) {
  if (name != "TM" || version >= minResident) return;
  auto remember = [&] {  // under the unique lock
    m_OldBoards.remove(version);
    m_OldBoards.push_front(version);
    while (m_OldBoards.size() > kKeptOldBoards) {
      m_Indexes.erase({"TM", m_OldBoards.back()});
      m_OldBoards.pop_back();
    }
  };
  {
    std::unique_lock lock(m_Mutex);
    if (m_Indexes.count({name, version})) {
      remember();
      return;
    }
  }
  std::vector<RankEntry> rows;
  auto tx = storage.Begin(false);
  tx->ForEachBoardRow(name, version, [&](const StatisticRow& r) { rows.push_back({r.value, r.seq, r.accountId}); });
  tx->Commit();
  std::unique_lock lock(m_Mutex);
  if (!m_Indexes.count({name, version})) m_Indexes[{name, version}].Load(std::move(rows));
  remember();
}

void Boards::Trim(int64_t minResident) {
  std::unique_lock lock(m_Mutex);
  for (auto it = m_Indexes.begin(); it != m_Indexes.end();) {
    bool old = it->first.first == "TM" && it->first.second < minResident &&
               std::find(m_OldBoards.begin(), m_OldBoards.end(), it->first.second) == m_OldBoards.end();
    it = old ? m_Indexes.erase(it) : std::next(it);
  }
}

void Boards::Set(const StatisticRow& row) {
  std::unique_lock lock(m_Mutex);
  m_Indexes[{row.name, row.version}].Set(row.accountId, row.value, row.seq);
}

void Boards::SetProfile(int64_t account, const std::string& displayName, const std::string& avatarUrl) {
  std::unique_lock lock(m_Mutex);
  m_Profiles[account] = {displayName, avatarUrl};
}

void Boards::RemoveAccount(int64_t account) {
  std::unique_lock lock(m_Mutex);
  for (auto& [key, index] : m_Indexes) index.Remove(account);
  m_Profiles.erase(account);
}

const RankIndex* Boards::Find(const std::string& name, int64_t version) const {
  auto it = m_Indexes.find({name, version});
  return it == m_Indexes.end() ? nullptr : &it->second;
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
  std::shared_lock lock(m_Mutex);
  return PageOf(Find(name, version), start, count, withStats, statsVersion);
}

BoardPage Boards::Around(const std::string& name, int64_t version, int64_t account, size_t count, bool withStats,
                         int64_t statsVersion) const {
  std::shared_lock lock(m_Mutex);
  const RankIndex* index = Find(name, version);
  std::optional<size_t> rank = index ? index->Rank(account) : std::nullopt;
  if (!rank) {
    BoardPage page;
    page.size = index ? index->Size() : 0;
    page.entries.push_back(MakeEntry(page.size, {0, 0, account}, withStats, statsVersion));
    return page;
  }
  size_t size = index->Size();
  size_t start = *rank > (count - 1) / 2 ? *rank - (count - 1) / 2 : 0;
  if (start + count > size) start = size > count ? size - count : 0;
  return PageOf(index, start, count, withStats, statsVersion);
}

std::optional<size_t> Boards::Rank(const std::string& name, int64_t version, int64_t account) const {
  std::shared_lock lock(m_Mutex);
  const RankIndex* index = Find(name, version);
  return index ? index->Rank(account) : std::nullopt;
}

size_t Boards::BoardSize(const std::string& name, int64_t version) const {
  std::shared_lock lock(m_Mutex);
  const RankIndex* index = Find(name, version);
  return index ? index->Size() : 0;
}

}  // namespace vorrel::server
