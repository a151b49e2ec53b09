/*
 * Keeps leaderboard ranks in Redis through Lua scripts, which Redis runs one at a time, so a
 * reader never sees a half-made script change. Commands borrow a pooled connection through Lease,
 * by way of Run or RunAll. Publishes swallow failures and raise m_Lost, which makes the next Ready
 * or Read delete the "ready" key. A rank script that finds this key missing answers NOTREADY; Read
 * then calls Refused, which starts Rebuild on a background thread and refuses the read. Attach has
 * to come before a rebuild can load anything.
 */
#include "server/core/RedisBoards.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "server/core/Errors.h"
#include "server/core/Secrets.h"

namespace vorrel::server {

namespace {

// KEYS: set, seats, boards, deleted, top generation; ARGV: account, score, member, board name,
// top size. An entry that enters or leaves the first `top size` places counts up the board's
// top generation: cached top pages of every instance are then read again.
const char* kSetScript = R"(
if redis.call('SISMEMBER', KEYS[4], ARGV[1]) == 1 then return 0 end
local top = tonumber(ARGV[5])
local touched = false
local old = redis.call('HGET', KEYS[2], ARGV[1])
if old then
  if string.sub(ARGV[3], 1, 16) >= string.sub(old, 1, 16) then return 0 end
  local was = redis.call('ZREVRANK', KEYS[1], old)
  touched = was ~= false and was < top
  redis.call('ZREM', KEYS[1], old)
end
redis.call('ZADD', KEYS[1], ARGV[2], ARGV[3])
redis.call('HSET', KEYS[2], ARGV[1], ARGV[3])
redis.call('SADD', KEYS[3], ARGV[4])
local now = redis.call('ZREVRANK', KEYS[1], ARGV[3])
if touched or now < top then redis.call('INCR', KEYS[5]) end
return 1)";

// A top page with its names and statistics in one call. KEYS: set, ready, top generation,
// profile generation, profiles, then seats and set of "HighScore", "TM" and "Trophy"; ARGV:
// first, last, the generation of the caller's cached copy, "1" with statistics.
// {generation} when that copy is still the page, else {generation, size, range, profiles, stats}.
const char* kPageScript = R"(
local ready = redis.call('GET', KEYS[2])
if not ready then return redis.error_reply('NOTREADY') end
local gen = ready .. ':' .. (redis.call('GET', KEYS[3]) or '0') .. ':' .. (redis.call('GET', KEYS[4]) or '0')
if gen == ARGV[3] then return {gen} end
local range = redis.call('ZREVRANGE', KEYS[1], ARGV[1], ARGV[2], 'WITHSCORES')
-- A member ends with 16 hex digits of ~account; the hashes are keyed by the account in decimal.
local function account(member)
  local limbs = {0}
  for i = 17, 32 do
    local carry = 15 - tonumber(string.sub(member, i, i), 16)
    for j = 1, #limbs do
      local v = limbs[j] * 16 + carry
      limbs[j] = v % 10000000
      carry = math.floor(v / 10000000)
    end
    if carry > 0 then limbs[#limbs + 1] = carry end
  end
  local text = tostring(limbs[#limbs])
  for j = #limbs - 1, 1, -1 do text = text .. string.format('%07d', limbs[j]) end
  return text
end
local accounts = {}
for i = 1, #range, 2 do accounts[#accounts + 1] = account(range[i]) end
local profiles = {}
if #accounts > 0 then profiles = redis.call('HMGET', KEYS[5], unpack(accounts)) end
local stats = {}
if ARGV[4] == '1' then
  for _, a in ipairs(accounts) do
    for b = 0, 2 do
      local m = redis.call('HGET', KEYS[6 + b * 2], a)
      local score = m and redis.call('ZSCORE', KEYS[7 + b * 2], m)
      stats[#stats + 1] = score or ''
    end
  end
end
return {gen, redis.call('ZCARD', KEYS[1]), range, profiles, stats})";

// KEYS: set, seats, ready; ARGV: account, count. {size, first, range} or {size, -1}.
const char* kAroundScript = R"(
if redis.call('EXISTS', KEYS[3]) == 0 then return redis.error_reply('NOTREADY') end
local size = redis.call('ZCARD', KEYS[1])
local m = redis.call('HGET', KEYS[2], ARGV[1])
if not m then return {size, -1} end
local rank = redis.call('ZREVRANK', KEYS[1], m)
local count = tonumber(ARGV[2])
local first = rank - math.floor((count - 1) / 2)
if first < 0 then first = 0 end
if first + count > size then
  first = size - count
  if first < 0 then first = 0 end
end
return {size, first, redis.call('ZREVRANGE', KEYS[1], first, first + count - 1, 'WITHSCORES')})";

// KEYS: seats1, set1, seats2, set2, seats3, set3; ARGV: accounts. Three scores per account ('' when none).
const char* kStatsScript = R"(
local out = {}
for _, account in ipairs(ARGV) do
  for b = 0, 2 do
    local m = redis.call('HGET', KEYS[b * 2 + 1], account)
    local score = m and redis.call('ZSCORE', KEYS[b * 2 + 2], m)
    out[#out + 1] = score or ''
  end
end
return out)";

// KEYS: boards, profiles, deleted, profile generation; ARGV: key prefix, account. A late publish of a deleted
// account (its write committed before the deletion) is then ignored.
const char* kRemoveScript = R"(
for _, board in ipairs(redis.call('SMEMBERS', KEYS[1])) do
  local seats = ARGV[1] .. 'seats:' .. board
  local m = redis.call('HGET', seats, ARGV[2])
  if m then
    redis.call('ZREM', ARGV[1] .. 'rank:' .. board, m)
    redis.call('HDEL', seats, ARGV[2])
  end
end
redis.call('HDEL', KEYS[2], ARGV[2])
redis.call('SADD', KEYS[3], ARGV[2])
redis.call('INCR', KEYS[4])
return 1)";

// KEYS: rebuild lock, ready; ARGV: token.
const char* kFinishScript = R"(
if redis.call('GET', KEYS[1]) ~= ARGV[1] then return 0 end
redis.call('SET', KEYS[2], ARGV[1])  -- a new value each rebuild: no cached page outlives one
redis.call('DEL', KEYS[1])
return 1)";

// KEYS: bucket; ARGV: per second, burst, now (ms). 1 when the request may go.
const char* kAllowScript = R"(
local b = redis.call('HMGET', KEYS[1], 't', 'ts')
local rate, burst, now = tonumber(ARGV[1]), tonumber(ARGV[2]), tonumber(ARGV[3])
local tokens = tonumber(b[1]) or burst
local last = tonumber(b[2]) or now
if now > last then tokens = math.min(burst, tokens + (now - last) / 1000 * rate) else now = last end
local ok = 0
if tokens >= 1 then
  tokens = tokens - 1
  ok = 1
end
redis.call('HSET', KEYS[1], 't', tostring(tokens), 'ts', tostring(now))
redis.call('PEXPIRE', KEYS[1], math.ceil(burst / rate * 1000) + 1000)
return ok)";

// The page and statistics scripts return three scores an entry in this order; changing it here
// alone would put scores under the wrong names.
const char* const kStatNames[] = {"HighScore", "TM", "Trophy"};

int64_t ScoreValue(const std::string& text) { return static_cast<int64_t>(std::llround(std::strtod(text.c_str(), nullptr))); }

// The fixed width with leading zeros makes byte order equal numeric order, on which the comparison
// of members in the scripts rests.
std::string Hex16(uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

}  // namespace

// Lends one connection for the length of a scope. Only the pool is locked, since a client taken
// out of it belongs to one lease.
class RedisBoards::Lease {
 public:
  explicit Lease(RedisBoards& boards) : m_Boards(boards) {
    {
      std::lock_guard lock(boards.m_PoolMutex);
      if (!boards.m_Free.empty()) {
        m_Client = std::move(boards.m_Free.back());
        boards.m_Free.pop_back();
      }
    }
    // Connecting happens outside the lock, because it may last until the timeout and would hold up
    // the other callers.
    if (!m_Client) m_Client = std::make_unique<RedisClient>(boards.m_Address);
  }
  ~Lease() {
    if (m_Client->Broken()) return;
    std::lock_guard lock(m_Boards.m_PoolMutex);
    m_Boards.m_Free.push_back(std::move(m_Client));
  }
  RedisClient& operator*() { return *m_Client; }

 private:
  RedisBoards& m_Boards;
  std::unique_ptr<RedisClient> m_Client;
};

RedisBoards::RedisBoards(const RedisAddress& address, int connections) : m_Address(address) {
  for (int i = 0; i < connections; ++i) m_Free.push_back(std::make_unique<RedisClient>(address));
  if (Run({"PING"}).type != RedisReply::Type::Status) throw std::runtime_error("redis: PING was not answered");
}

// Waits for a running rebuild, because its thread uses this object and the attached storage; the
// storage therefore has to outlive this object.
RedisBoards::~RedisBoards() {
  std::lock_guard lock(m_RebuildMutex);
  if (m_RebuildThread.joinable()) m_RebuildThread.join();
}

void RedisBoards::Attach(Storage& storage, std::function<int64_t()> minTmVersion) {
  m_Storage = &storage;
  m_MinTmVersion = std::move(minTmVersion);
}

RedisReply RedisBoards::Run(const std::vector<std::string>& command) {
  Lease client(*this);
  return (*client).Call(command);
}

std::vector<RedisReply> RedisBoards::RunAll(const std::vector<std::vector<std::string>>& commands) {
  Lease client(*this);
  return (*client).Pipeline(commands);
}

// Inverting the bits gives the lowest sequence the greatest text: 5 becomes fffffffffffffffa and 6
// becomes fffffffffffffff9, so among equal values 5 comes first in a reverse range.
std::string RedisBoards::Member(int64_t seq, int64_t account) {
  return Hex16(~static_cast<uint64_t>(seq)) + Hex16(~static_cast<uint64_t>(account));
}

int64_t RedisBoards::AccountOfMember(const std::string& member) {
  if (member.size() != 32) return 0;
  return static_cast<int64_t>(~std::strtoull(member.substr(16).c_str(), nullptr, 16));
}

// Keys and arguments have to stand in the order in which kSetScript reads them. The board, such as
// "TM:7", is also an argument, because the script adds it to the "boards" set that Rebuild and
// RemoveAccount walk through.
std::vector<std::string> RedisBoards::SetCommand(const StatisticRow& r, const std::string* sha) const {
  std::string board = Board(r.name, r.version);
  return {sha ? "EVALSHA" : "EVAL", sha ? *sha : kSetScript, "5", Key("rank:" + board), Key("seats:" + board), Key("boards"), Key("deleted"),
          Key("topgen:" + board), std::to_string(r.accountId), std::to_string(r.value), Member(r.seq, r.accountId), board,
          std::to_string(kCachedTop)};
}

bool RedisBoards::Ready() {
  try {
    // The flag is taken down before the key is deleted, so a publish that fails meanwhile raises
    // it again and is not forgotten.
    if (m_Lost.exchange(false)) Run({"DEL", Key("ready")});
    return Run({"EXISTS", Key("ready")}).integer == 1;
  } catch (const std::exception&) {
    m_Lost = true;
    return false;
  }
}

bool RedisBoards::Rebuild() {
  if (!m_Storage) return false;
  std::string token = RandomHexKey(16);
  // NX gives the lock to one instance; the others get nil instead of a status and leave. It
  // expires after 600000 ms, so an instance that dies midway does not block rebuilds for good.
  if (Run({"SET", Key("rebuild"), token, "NX", "PX", "600000"}).type != RedisReply::Type::Status) return false;
  std::cerr << "vorrel-server: rebuilding the ranks in Redis from storage\n";
  // What was there goes first (it may hold entries of deleted accounts); writes committed from
  // here on are published over it, and everything committed before is in the snapshot below.
  std::vector<std::vector<std::string>> batch;
  for (const auto& b : Run({"SMEMBERS", Key("boards")}).elements)
    batch.push_back({"DEL", Key("rank:" + b.text), Key("seats:" + b.text)});
  // The "deleted" set stays, so a late publish for a deleted account is still ignored after the
  // rebuild.
  batch.push_back({"DEL", Key("boards"), Key("profiles")});
  RunAll(batch);
  batch.clear();
  auto flush = [&](bool always) {
    if (batch.size() < 2000 && !(always && !batch.empty())) return;
    for (const auto& reply : RunAll(batch))
      if (reply.type == RedisReply::Type::Error) throw std::runtime_error("redis: " + reply.text);
    batch.clear();
  };
  // A restart meanwhile forgets the script: the batch then fails and the next read rebuilds again.
  RedisReply loaded = Run({"SCRIPT", "LOAD", kSetScript});
  if (loaded.type != RedisReply::Type::Bulk) throw std::runtime_error("redis: SCRIPT LOAD failed: " + loaded.text);
  const std::string sha = loaded.text;
  auto tx = m_Storage->Begin(false);
  size_t rows = 0;
  // The script skips a row whose sequence is not later than the stored one, so a newer value
  // published during the rebuild is not overwritten by the snapshot.
  tx->ForEachStatistic(m_MinTmVersion(), [&](const StatisticRow& r) {
    batch.push_back(SetCommand(r, &sha));
    ++rows;
    flush(false);
  });
  tx->ForEachProfile([&](int64_t id, const std::string& name, const std::string& avatar) {
    if (name.empty() && avatar.empty()) return;
    batch.push_back({"HSET", Key("profiles"), std::to_string(id), nlohmann::json::array({name, avatar}).dump()});
    flush(false);
  });
  tx->Commit();
  flush(true);
  // This has to follow the final flush, as readers are let in once "ready" exists. The script sets
  // it only while the lock still holds this token, so a run that lost its lock cannot declare the
  // ranks complete.
  bool done = Run({"EVAL", kFinishScript, "2", Key("rebuild"), Key("ready"), token}).integer == 1;
  std::cerr << "vorrel-server: " << rows << " rank entries " << (done ? "rebuilt" : "loaded, but Redis was reset meanwhile")
            << "\n";
  return done;
}

RedisReply RedisBoards::Read(const std::vector<std::string>& command) {
  try {
    if (m_Lost.exchange(false)) Run({"DEL", Key("ready")});
    RedisReply r = Run(command);
    // This check has to come before the general one, which would report the failure without
    // starting a rebuild.
    if (r.type == RedisReply::Type::Error && r.text.find("NOTREADY") != std::string::npos) Refused();
    if (r.type == RedisReply::Type::Error) throw std::runtime_error("redis: " + r.text);
    return r;
  } catch (const std::runtime_error& e) {
    if (dynamic_cast<const ServiceError*>(&e)) throw;
    throw ServiceError(ErrorCode::RanksUnavailable, "the leaderboards cannot be reached; try again shortly");
  }
}

void RedisBoards::Refused() {
  // The exchange lets one caller start the thread; the others go straight to the refusal. An
  // earlier thread cleared the flag as its last step, so the join is short, and assigning to a
  // thread that is still joinable would end the program.
  if (!m_Rebuilding.exchange(true)) {
    std::lock_guard lock(m_RebuildMutex);
    if (m_RebuildThread.joinable()) m_RebuildThread.join();
    m_RebuildThread = std::thread([this] {
      try {
        Rebuild();
      } catch (const std::exception& e) {
        std::cerr << "vorrel-server: rebuilding the ranks failed: " << e.what() << "\n";
      }
      m_Rebuilding = false;
    });
  }
  throw ServiceError(ErrorCode::RanksUnavailable, "the leaderboards are being rebuilt; try again shortly");
}

void RedisBoards::Set(const StatisticRow& row) noexcept {
  try {
    // An error reply counts as a lost publish. A reply of 0 does not: the account is deleted or a
    // sequence at least as late is already stored.
    if (Run(SetCommand(row)).type == RedisReply::Type::Error) m_Lost = true;
  } catch (const std::exception&) {
    m_Lost = true;
  }
}

void RedisBoards::SetProfile(int64_t account, const std::string& displayName, const std::string& avatarUrl) noexcept {
  try {
    // The hash is written before the generation is counted up. The other way round, a page read
    // between the two commands would be cached with the old name under the new generation.
    RunAll({{"HSET", Key("profiles"), std::to_string(account), nlohmann::json::array({displayName, avatarUrl}).dump()},
            {"INCR", Key("profilegen")}});
  } catch (const std::exception&) {
    m_Lost = true;
  }
}

void RedisBoards::RemoveAccount(int64_t account) noexcept {
  try {
    // The script builds the keys of each listed board itself, hence the prefix as an argument.
    // Counting up the profile generation already outdates the cached pages of every board.
    Run({"EVAL", kRemoveScript, "4", Key("boards"), Key("profiles"), Key("deleted"), Key("profilegen"),
         m_Address.keyPrefix, std::to_string(account)});
  } catch (const std::exception&) {
    m_Lost = true;
  }
}

// With 2 a second, a burst of 10 and 4 tokens left, there are 7 after 1500 ms, and this request
// leaves 6. The key expires 10 / 2 * 1000 + 1000 = 6000 ms after the last request, when the bucket
// would be full anyway. A `nowMillis` behind the stored time adds nothing. `perSecond` has to be
// above zero, as the script divides by it.
std::optional<bool> RedisBoards::Allow(const std::string& bucket, double perSecond, double burst,
                                       int64_t nowMillis) noexcept {
  try {
    RedisReply r = Run({"EVAL", kAllowScript, "1", Key("limit:" + bucket), std::to_string(perSecond),
                        std::to_string(burst), std::to_string(nowMillis)});
    if (r.type != RedisReply::Type::Integer) return std::nullopt;
    return r.integer == 1;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

BoardPage RedisBoards::PageOf(const RedisReply& range, size_t first, size_t size, bool withStats,
                              int64_t statsVersion) {
  BoardPage page;
  page.size = size;
  // Members and scores alternate, so an entry takes two elements: with `first` 40, element 4 is
  // place 42.
  for (size_t i = 0; i + 1 < range.elements.size(); i += 2) {
    BoardEntry e;
    e.position = first + i / 2;
    e.account = AccountOfMember(range.elements[i].text);
    e.value = ScoreValue(range.elements[i + 1].text);
    page.entries.push_back(std::move(e));
  }
  Decorate(page.entries, withStats, statsVersion);
  return page;
}

BoardPage RedisBoards::Top(const std::string& name, int64_t version, size_t start, size_t count, bool withStats,
                           int64_t statsVersion) {
  std::string board = Board(name, version);
  // Start 90 with count 10 is cached; start 95 reaches 105 and is not, because changes beyond
  // place 100 do not count up the top generation and the copy could go stale unnoticed.
  const bool cacheable = start + count <= kCachedTop;
  const std::string cacheKey = board + "|" + std::to_string(start) + "|" + std::to_string(count) + "|" +
                               (withStats ? std::to_string(statsVersion) : "-");
  const auto now = std::chrono::steady_clock::now();
  std::shared_ptr<const CachedPage> cached;
  if (cacheable) {
    std::lock_guard lock(m_CacheMutex);
    auto it = m_Cache.find(cacheKey);
    if (it != m_Cache.end() && now - it->second->fetched < kCacheAtMost) cached = it->second;
  }
  std::vector<std::string> command = {"EVAL", kPageScript, "11", Key("rank:" + board), Key("ready"),
                                      Key("topgen:" + board), Key("profilegen"), Key("profiles")};
  // For each board the seats come before the set, in the order of kStatNames. The six keys are
  // sent even without statistics, because the key count is fixed at 11.
  for (auto [statName, statVersion] :
       {std::pair<const char*, int64_t>{"HighScore", 0}, {"TM", statsVersion}, {"Trophy", 0}}) {
    command.push_back(Key("seats:" + Board(statName, statVersion)));
    command.push_back(Key("rank:" + Board(statName, statVersion)));
  }
  // ZREVRANGE includes its end, so start 20 and count 10 ask for 20 to 29.
  for (const std::string& arg : {std::to_string(start), std::to_string(start + count - 1),
                                 cached ? cached->generation : std::string(), std::string(withStats ? "1" : "0")})
    command.push_back(arg);
  RedisReply r = Read(command);
  if (r.type != RedisReply::Type::Array || r.elements.empty()) Refused();
  // A lone generation says that the copy is still the page. Its `fetched` time is not renewed, so
  // it still runs out after kCacheAtMost and the statistics are then read afresh.
  if (r.elements.size() == 1 && cached) return cached->page;
  if (r.elements.size() != 5) Refused();
  BoardPage page;
  page.size = static_cast<size_t>(r.elements[1].integer);
  const auto& range = r.elements[2].elements;
  for (size_t i = 0; i + 1 < range.size(); i += 2) {
    BoardEntry e;
    e.position = start + i / 2;
    e.account = AccountOfMember(range[i].text);
    e.value = ScoreValue(range[i + 1].text);
    page.entries.push_back(std::move(e));
  }
  ApplyProfiles(page.entries, r.elements[3]);
  if (withStats) ApplyStatistics(page.entries, r.elements[4]);
  if (cacheable) {
    // `now` was taken before the read, so the copy never passes for younger than it is.
    auto entry = std::make_shared<CachedPage>(CachedPage{r.elements[0].text, now, page});
    std::lock_guard lock(m_CacheMutex);
    if (m_Cache.size() > 256) m_Cache.clear();  // boards and versions of days gone by
    m_Cache[cacheKey] = std::move(entry);
  }
  return page;
}

BoardPage RedisBoards::Around(const std::string& name, int64_t version, int64_t account, size_t count, bool withStats,
                              int64_t statsVersion) {
  std::string board = Board(name, version);
  // The script centres the window on the account: at place 10 with count 5 it starts at 8. With
  // only 12 entries, 8 + 5 passes the end, and the start moves back to 7 to keep the page full.
  RedisReply r = Read({"EVAL", kAroundScript, "3", Key("rank:" + board), Key("seats:" + board), Key("ready"),
                      std::to_string(account), std::to_string(count)});
  if (r.type != RedisReply::Type::Array || r.elements.size() < 2) Refused();
  auto size = static_cast<size_t>(r.elements[0].integer);
  // An account without an entry gets a page with itself alone, placed just after the last:
  // position 12 on a board of 12.
  if (r.elements[1].integer < 0) {
    BoardPage page;
    page.size = size;
    BoardEntry e;
    e.position = size;
    e.account = account;
    page.entries.push_back(std::move(e));
    Decorate(page.entries, withStats, statsVersion);
    return page;
  }
  return PageOf(r.elements[2], static_cast<size_t>(r.elements[1].integer), size, withStats, statsVersion);
}

void RedisBoards::Decorate(std::vector<BoardEntry>& entries, bool withStats, int64_t statsVersion) {
  // HMGET without a field is an error in Redis, so an empty page sends nothing.
  if (entries.empty()) return;
  std::vector<std::vector<std::string>> commands(1);
  commands[0] = {"HMGET", Key("profiles")};
  for (const auto& e : entries) commands[0].push_back(std::to_string(e.account));
  if (withStats) {
    std::vector<std::string> stats = {"EVAL", kStatsScript, "6"};
    for (auto [name, version] : {std::pair<const char*, int64_t>{"HighScore", 0}, {"TM", statsVersion}, {"Trophy", 0}}) {
      stats.push_back(Key("seats:" + Board(name, version)));
      stats.push_back(Key("rank:" + Board(name, version)));
    }
    for (const auto& e : entries) stats.push_back(std::to_string(e.account));
    commands.push_back(std::move(stats));
  }
  // Both commands share one round trip, and the replies keep their order: profiles at 0,
  // statistics at 1.
  auto replies = RunAll(commands);
  ApplyProfiles(entries, replies[0]);
  if (withStats) ApplyStatistics(entries, replies[1]);
}

void RedisBoards::ApplyProfiles(std::vector<BoardEntry>& entries, const RedisReply& profiles) {
  for (size_t i = 0; i < entries.size() && i < profiles.elements.size(); ++i) {
    const auto& text = profiles.elements[i].text;
    // The last argument turns parse exceptions off. An account without a profile has a nil reply,
    // whose empty text does not parse, and its name and avatar stay as they are.
    auto profile = nlohmann::json::parse(text, nullptr, false);
    if (profile.is_array() && profile.size() == 2 && profile[0].is_string() && profile[1].is_string()) {
      entries[i].displayName = profile[0].get<std::string>();
      entries[i].avatarUrl = profile[1].get<std::string>();
    }
  }
}

// Three scores an entry, "HighScore", "TM" and "Trophy" ('' where the account has none).
void RedisBoards::ApplyStatistics(std::vector<BoardEntry>& entries, const RedisReply& stats) {
  // Entry 2 has its "TM" score at 2 * 3 + 1 = 7. A missing score is left out, not shown as 0, so a
  // real 0 can be told apart.
  const auto& scores = stats.elements;
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t b = 0; b < 3 && i * 3 + b < scores.size(); ++b)
      if (!scores[i * 3 + b].text.empty())
        entries[i].statistics.push_back({kStatNames[b], ScoreValue(scores[i * 3 + b].text)});
}

}  // namespace vorrel::server
