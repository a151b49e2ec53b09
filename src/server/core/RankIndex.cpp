/*
 * Keeps a leaderboard in placement order so that an account's rank and a page at any place are
 * found without a full scan. m_Entries maps an account to its value and sequence, and the ordered
 * entries lie in m_Blocks, with each block's last entry copied to m_Last. m_Tree is a Fenwick tree
 * over the block sizes, counted from 1. Every change must keep these four in step, since lookups
 * go from one to the next.
 */
#include "server/core/RankIndex.h"

#include <algorithm>

namespace vorrel::server {

void RankIndex::Set(int64_t account, int64_t value, int64_t seq) {
  auto it = m_Entries.find(account);
  if (it != m_Entries.end()) {
    if (it->second.value == value && it->second.seq == seq) return;
    // The old entry is found by its old value and sequence, so it must be erased before the stored
    // pair is overwritten.
    Erase({it->second.value, it->second.seq, account});
    it->second = {value, seq};
  } else {
    m_Entries.emplace(account, Stored{value, seq});
  }
  Insert({value, seq, account});
}

void RankIndex::Remove(int64_t account) {
  auto it = m_Entries.find(account);
  if (it == m_Entries.end()) return;
  Erase({it->second.value, it->second.seq, account});
  m_Entries.erase(it);
}

// Replaces the whole content. Each account may appear once: a repeated one would stay twice in the
// blocks but once in the map.
void RankIndex::Load(std::vector<RankEntry> entries) {
  std::sort(entries.begin(), entries.end(), PlacedBefore);
  m_Blocks.clear();
  m_Last.clear();
  m_Entries.clear();
  m_Entries.reserve(entries.size());
  // Blocks start with at most kBlock entries, half of what Insert allows before it splits one.
  for (size_t i = 0; i < entries.size(); i += kBlock) {
    size_t end = std::min(entries.size(), i + kBlock);
    m_Blocks.emplace_back(entries.begin() + static_cast<long>(i), entries.begin() + static_cast<long>(end));
    m_Last.push_back(m_Blocks.back().back());
  }
  for (const auto& e : entries) m_Entries[e.account] = {e.value, e.seq};
  RebuildTree();
}

std::optional<RankEntry> RankIndex::Find(int64_t account) const {
  auto it = m_Entries.find(account);
  if (it == m_Entries.end()) return std::nullopt;
  return RankEntry{it->second.value, it->second.seq, account};
}

std::optional<size_t> RankIndex::Rank(int64_t account) const {
  auto it = m_Entries.find(account);
  if (it == m_Entries.end()) return std::nullopt;
  RankEntry entry{it->second.value, it->second.seq, account};
  size_t b = BlockFor(entry);
  const auto& block = m_Blocks[b];
  size_t offset = static_cast<size_t>(
      std::lower_bound(block.begin(), block.end(), entry, PlacedBefore) - block.begin());
  // The rank counts from 0: the entries in earlier blocks plus those ahead in this block.
  return TreePrefix(b) + offset;
}

std::vector<RankEntry> RankIndex::Page(size_t start, size_t count) const {
  std::vector<RankEntry> page;
  if (start >= m_Entries.size() || count == 0) return page;
  auto [b, offset] = Locate(start);
  while (page.size() < count && b < m_Blocks.size()) {
    const auto& block = m_Blocks[b];
    for (; offset < block.size() && page.size() < count; ++offset) page.push_back(block[offset]);
    ++b;
    offset = 0;
  }
  return page;
}

size_t RankIndex::BlockFor(const RankEntry& entry) const {
  // The first block whose last entry is not placed before `entry`.
  size_t b = static_cast<size_t>(
      std::lower_bound(m_Last.begin(), m_Last.end(), entry, PlacedBefore) - m_Last.begin());
  // An entry placed after all others goes to the last block. There must be at least one block, or
  // the subtraction wraps around.
  return std::min(b, m_Last.size() - 1);
}

void RankIndex::Insert(const RankEntry& entry) {
  if (m_Blocks.empty()) {
    m_Blocks.push_back({entry});
    m_Last.push_back(entry);
    RebuildTree();
    return;
  }
  size_t b = BlockFor(entry);
  auto& block = m_Blocks[b];
  block.insert(std::lower_bound(block.begin(), block.end(), entry, PlacedBefore), entry);
  m_Last[b] = block.back();
  if (block.size() <= 2 * kBlock) {
    TreeAdd(b, 1);
    return;
  }
  // A split happens at 2 * kBlock + 1 entries: kBlock stay and kBlock + 1 move to a new block.
  // Later blocks shift by one, so the tree is rebuilt instead of adjusted.
  std::vector<RankEntry> upper(block.begin() + static_cast<long>(kBlock), block.end());
  block.resize(kBlock);
  m_Last[b] = block.back();
  m_Last.insert(m_Last.begin() + static_cast<long>(b) + 1, upper.back());
  m_Blocks.insert(m_Blocks.begin() + static_cast<long>(b) + 1, std::move(upper));
  RebuildTree();
}

void RankIndex::Erase(const RankEntry& entry) {
  size_t b = BlockFor(entry);
  auto& block = m_Blocks[b];
  auto it = std::lower_bound(block.begin(), block.end(), entry, PlacedBefore);
  if (it == block.end() || it->account != entry.account) return;
  block.erase(it);
  if (!block.empty()) {
    m_Last[b] = block.back();
    TreeAdd(b, -1);
    return;
  }
  // Empty blocks are removed, because m_Last needs a last entry for each block.
  m_Blocks.erase(m_Blocks.begin() + static_cast<long>(b));
  m_Last.erase(m_Last.begin() + static_cast<long>(b));
  RebuildTree();
}

void RankIndex::RebuildTree() {
  size_t n = m_Blocks.size();
  m_Tree.assign(n + 1, 0);
  for (size_t i = 1; i <= n; ++i) {
    m_Tree[i] += static_cast<long>(m_Blocks[i - 1].size());
    // i & (~i + 1) is the lowest set bit of i. Block sizes 3, 2, 4 give tree values 3, 5, 4, since
    // slot 2 covers the first two blocks.
    size_t parent = i + (i & (~i + 1));
    if (parent <= n) m_Tree[parent] += m_Tree[i];
  }
}

void RankIndex::TreeAdd(size_t block, long delta) {
  for (size_t i = block + 1; i < m_Tree.size(); i += i & (~i + 1)) m_Tree[i] += delta;
}

size_t RankIndex::TreePrefix(size_t block) const {
  long sum = 0;
  // Sums the blocks before this one, not the block itself: for block 5 it adds slots 5 and 4,
  // which cover blocks 0 to 4.
  for (size_t i = block; i > 0; i -= i & (~i + 1)) sum += m_Tree[i];
  return static_cast<size_t>(sum);
}

std::pair<size_t, size_t> RankIndex::Locate(size_t place) const {
  // Binary lifting: the largest prefix of blocks holding at most `place` entries.
  size_t pos = 0;
  long remaining = static_cast<long>(place);
  size_t step = 1;
  while (step * 2 < m_Tree.size()) step *= 2;
  for (; step > 0; step /= 2) {
    // An equal count must step on, because that place is the first of the next block. With sizes
    // 3, 2, 4, place 5 gives block 2, offset 0, and place 4 gives block 1, offset 1.
    if (pos + step < m_Tree.size() && m_Tree[pos + step] <= remaining) {
      pos += step;
      remaining -= m_Tree[pos];
    }
  }
  return {pos, static_cast<size_t>(remaining)};
}

}  // namespace vorrel::server
