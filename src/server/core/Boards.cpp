#include "server/core/Boards.h"

#include <mutex>

namespace vorrel::server {

void Boards::Load(StorageTransaction& tx) {
  std::map<std::pair<std::string, int64_t>, std::vector<RankEntry>> rows;
  tx.ForEachStatistic([&](const StatisticRow& r) { rows[{r.name, r.version}].push_back({r.value, r.seq, r.accountId}); });
  std::unordered_map<int64_t, Profile> profiles;
  tx.ForEachProfile([&](int64_t id, const std::string& name, const std::string& avatar) {
    profiles[id] = {name, avatar};
  });
  std::unique_lock lock(m_Mutex);
  m_Indexes.clear();
  for (auto& [key, entries] : rows) m_Indexes[key].Load(std::move(entries));
  m_Profiles = std::move(profiles);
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
