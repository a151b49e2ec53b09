/*
 * Takes each request from its route to a JSON reply and keeps the state the handlers share:
 * sessions, rate limits and the tournament version. Handle finds the route, applies the limits,
 * parses the body, authenticates where the route asks for it, calls the handler and turns
 * exceptions into error replies. The version follows the UTC day but is agreed through storage, so
 * instances with differing clocks settle on the highest one. Session and board memory is a cache
 * over storage, and NoteMidnight moves it on when a new tournament begins.
 */
#include "server/core/ServerCore.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "server/core/Errors.h"
#include "server/core/RequestLog.h"
#include "server/core/Secrets.h"

namespace vorrel::server {

ServerCore::ServerCore(ServerSettings settings, std::unique_ptr<Storage> storage, std::unique_ptr<RedisBoards> shared)
    : m_Settings(std::move(settings)),
      m_Storage(std::move(storage)),
      m_Limiter(m_Settings.rateLimitPerSecond, m_Settings.rateLimitBurst),
      m_LoginLimiter(m_Settings.loginRatePerSecond, m_Settings.loginRateBurst) {
  if (m_Settings.platformKey.empty()) throw std::runtime_error("the platform sign-in key is not set");
  if (shared) {
    m_Boards.Share(std::move(shared));
    m_Settings.cacheSessions = false;  // another instance may end a session (a deleted guest)
  }
  auto tx = m_Storage->Begin(true);
  // The first day is stored once and counts as version 0 from then on; a restart reads it back, so
  // version numbers carry on.
  auto firstDay = tx->TournamentFirstDay();
  if (!firstDay) {
    firstDay = UtcDay(m_Clock.Now());
    tx->SetTournamentFirstDay(*firstDay);
  }
  m_FirstDay = *firstDay;
  // The agreed version must be known before TournamentVersion() is read below, or a slow clock
  // here could load boards for too old a version.
  AgreeVersion(*tx);
  m_Seq = tx->MaxStatisticSeq();
  m_KnownVersion = TournamentVersion();
  m_Boards.Load(*m_Storage, *tx, m_KnownVersion - 1);
  tx->Commit();
}

// Whole UTC days since the first one: first day 20000 and today 20003 give version 3. A clock set
// before the first day gives 0.
int64_t ServerCore::ClockVersion() const {
  int64_t version = UtcDay(m_Clock.Now()) - m_FirstDay;
  return version < 0 ? 0 : version;
}

// The larger of clock and agreed version, so a clock that lags or is set back does not reopen an
// ended tournament.
int64_t ServerCore::TournamentVersion() const { return std::max(ClockVersion(), m_AgreedVersion.load()); }

// Offers this clock's version to storage and takes back the agreed one, which may be higher when
// another instance is ahead. It writes, so it needs a write transaction, and the caller commits.
int64_t ServerCore::AgreeVersion(StorageTransaction& tx) {
  int64_t clock = ClockVersion();
  if (tx.AdvanceTournamentVersion(clock)) std::cerr << "vorrel-server: tournament version " << clock << " begins\n";
  int64_t agreed = tx.AgreedTournamentVersion();
  int64_t known = m_AgreedVersion.load();
  // Raises the shared value but never lowers it: a failed exchange reloads known, and the loop
  // ends once another thread has stored the same or a higher version.
  while (agreed > known && !m_AgreedVersion.compare_exchange_weak(known, agreed)) {
  }
  return agreed;
}

// The midnight that ends the current version: first day 20000 and version 3 give 20004 * 86400 =
// 1728345600.
int64_t ServerCore::TournamentEndsAt() const { return (m_FirstDay + TournamentVersion() + 1) * kSecondsPerDay; }

Json ServerCore::Health() const {
  return {{"status", "ok"}, {"tournamentVersion", TournamentVersion()}, {"tournamentEndsAt", TournamentEndsAt()}};
}

// Shared boards bring Redis into the request, and without the session cache Authenticate opens a
// transaction every time, so either one rules this out.
bool ServerCore::AnswersFromMemory(const std::string& route) const {
  if (m_Boards.Shared() || !m_Settings.cacheSessions) return false;
  return route == "/v1/leaderboard/top" || route == "/v1/leaderboard/around";
}

// The flag says whether Handle authenticates first. With false the handler gets a null caller, so
// a handler that reads caller->account must be listed with true.
const std::unordered_map<std::string, ServerCore::Route>& ServerCore::Routes() {
  static const std::unordered_map<std::string, Route> routes = {
      {"/v1/login/custom-id", {&ServerCore::LoginCustomId, false}},
      {"/v1/login/platform", {&ServerCore::LoginPlatform, false}},
      {"/v1/account/link-platform", {&ServerCore::LinkPlatform, true}},
      {"/v1/profile/display-name", {&ServerCore::UpdateDisplayName, true}},
      {"/v1/profile/avatar-url", {&ServerCore::UpdateAvatarUrl, true}},
      {"/v1/profile/get", {&ServerCore::GetProfile, true}},
      {"/v1/statistics/update", {&ServerCore::UpdateStatistics, true}},
      {"/v1/statistics/get", {&ServerCore::GetStatistics, true}},
      {"/v1/leaderboard/top", {&ServerCore::GetLeaderboard, true}},
      {"/v1/leaderboard/around", {&ServerCore::GetLeaderboardAround, true}},
      {"/v1/data/get", {&ServerCore::GetData, true}},
      {"/v1/data/update", {&ServerCore::UpdateData, true}},
      {"/v1/script/execute", {&ServerCore::ExecuteScript, true}},
      {"/v1/push/register", {&ServerCore::RegisterPush, true}},
      {"/v1/push/poll", {&ServerCore::PollPush, true}},
      {"/v1/test/clock", {&ServerCore::SetTestClock, false}},
      {"/v1/tournament/ticket", {&ServerCore::RoundTicket, true}},
      {"/v1/tournament/submit", {&ServerCore::SubmitRound, true}},
  };
  return routes;
}

Reply ServerCore::Handle(const std::string& route, const std::string& body, const RequestContext& context) {
  Reply reply;
  try {
    auto it = Routes().find(route);
    // Without the test setting and a loopback caller, the clock route gives the same answer as a
    // route that does not exist.
    bool hidden = it != Routes().end() && it->second.handler == &ServerCore::SetTestClock &&
                  !(m_Settings.testClock && context.loopback);
    if (it == Routes().end() || hidden) throw ServiceError(ErrorCode::UnknownRoute, "no such route: " + route);
    const bool login = it->second.handler == &ServerCore::LoginCustomId || it->second.handler == &ServerCore::LoginPlatform;
    // Counted before the body is read: a malformed or failed login costs its token too.
    if (login && !context.address.empty() && !AllowLogin(context.address))
      throw ServiceError(ErrorCode::TooManyRequests, "too many logins from this address; try again shortly");
    // Comes before the handler, so that it works with the new tournament's version on the first
    // request after midnight.
    NoteMidnight();
    const size_t limit = it->second.handler == &ServerCore::SubmitRound ? m_Settings.MaxRequestBytes() : m_Settings.maxBodyBytes;
    if (body.size() > limit)
      throw ServiceError(ErrorCode::BodyTooLarge, "the body is larger than " + std::to_string(limit) + " bytes");
    // An empty body counts as {}. The last argument makes a parse error a discarded value instead
    // of an exception.
    Json request = body.empty() ? Json::object() : Json::parse(body, nullptr, false);
    if (request.is_discarded()) throw ServiceError(ErrorCode::BadRequest, "the body is not valid JSON");
    if (!request.is_object()) throw ServiceError(ErrorCode::BadRequest, "the body must be a JSON object");
    std::optional<Caller> caller;
    if (it->second.signedIn) {
      caller = Authenticate(context.ticket);
      // Set before the rate check, so a reply refused for too many requests still names its
      // account.
      reply.account = caller->account;
      if (!Allow(caller->account))
        throw ServiceError(ErrorCode::TooManyRequests, "too many requests; try again shortly");
    }
    reply.body = (this->*(it->second.handler))(request, caller ? &*caller : nullptr, context);
    if (!reply.body.is_object()) reply.body = Json::object();
  } catch (const ServiceError& e) {
    reply.status = HttpStatusOf(e.code);
    // Json::exception and the general handler come later because the first match wins:
    // std::exception placed first would turn client mistakes into a 500.
    reply.body = {{"error", static_cast<int>(e.code)}, {"message", e.what()}};
  } catch (const Json::exception& e) {
    reply.status = 400;
    reply.body = {{"error", static_cast<int>(ErrorCode::BadRequest)}, {"message", "a member has the wrong type"}};
  } catch (const std::exception& e) {
    // The details go to the log only; the client gets a fixed message.
    std::cerr << "vorrel-server: internal error on " << EscapeLogField(route.substr(0, 100)) << ": " << e.what() << "\n";
    reply.status = 500;
    reply.body = {{"error", static_cast<int>(ErrorCode::Internal)}, {"message", "internal error"}};
  }
  return reply;
}

// Looks in the cache first, then in storage, both by the ticket's hash. The session mutex is not
// held during the storage read, so a slow lookup does not block other requests' cache hits.
ServerCore::Caller ServerCore::Authenticate(const std::string& ticket) {
  if (ticket.empty()) throw ServiceError(ErrorCode::NotSignedIn, "sign in first: no session ticket");
  std::string hash = TicketHash(ticket);
  int64_t now = m_Clock.Now();
  std::optional<Session> session;
  if (m_Settings.cacheSessions) {
    std::lock_guard lock(m_SessionMutex);
    auto it = m_Sessions.find(hash);
    if (it != m_Sessions.end()) session = it->second;
  }
  if (!session) {
    auto tx = m_Storage->Begin(false);
    session = tx->FindSession(hash);
    if (session) {
      auto account = tx->FindAccount(session->accountId);
      // A session whose account is gone or marked deleted counts as unknown and is not cached.
      if (!account || account->deletedAt) session.reset();
    }
    tx->Commit();
    if (session && m_Settings.cacheSessions) {
      std::lock_guard lock(m_SessionMutex);
      // Bounds the memory by dropping everything; sessions still valid are read from storage again
      // at their next request.
      if (m_Sessions.size() > 200000) m_Sessions.clear();
      m_Sessions[hash] = *session;
    }
  }
  // Checked for cached sessions too, since an entry can expire while it sits in the cache.
  if (!session || session->expiresAt <= now)
    throw ServiceError(ErrorCode::NotSignedIn, "the session ticket is unknown or has expired; sign in again");
  return {session->accountId, *session};
}

// Writes the session in the caller's transaction and leaves the commit to the caller. The plain
// ticket exists only in this reply; storage gets its hash.
Json ServerCore::IssueSession(StorageTransaction& tx, const Account& account, bool created,
                              const std::optional<std::string>& platformId) {
  int64_t now = m_Clock.Now();
  // At most about once an hour: of several logins that see the same old time, only the one whose
  // exchange succeeds does the cleanup.
  if (int64_t last = m_LastCleanup; now - last > 3600 && m_LastCleanup.compare_exchange_strong(last, now))
    tx.DeleteExpiredSessions(now);
  std::string ticket = NewTicket();
  Session session{account.id, platformId, now + m_Settings.ticketLifetimeSeconds};
  tx.InsertSession(TicketHash(ticket), session, now);
  return {{"accountId", AccountIdText(account.id)},
          {"newlyCreated", created},
          {"sessionTicket", ticket},
          {"ticketExpiresAt", session.expiresAt}};
}

// Clears the cache only; the stored sessions are not touched here.
void ServerCore::ForgetSessionsOf(int64_t account) {
  std::lock_guard lock(m_SessionMutex);
  for (auto it = m_Sessions.begin(); it != m_Sessions.end();)
    it = it->second.accountId == account ? m_Sessions.erase(it) : std::next(it);
}

Account ServerCore::CreateAccount(StorageTransaction& tx, std::optional<std::string> customId,
                                  std::optional<std::string> platformId) {
  Account account;
  // Draws again while the random id is taken, within the transaction that then inserts the
  // account.
  do account.id = NewAccountId();
  while (tx.FindAccount(account.id));
  account.customId = std::move(customId);
  account.platformId = std::move(platformId);
  account.createdAt = m_Clock.Now();
  tx.InsertAccount(account);
  return account;
}

void ServerCore::CheckOwnAccount(const Json& body, const Caller& caller) const {
  auto id = OptionalString(body, "accountId");
  // A missing accountId passes. One that does not parse gives nullopt, which differs from every
  // account and is refused.
  if (id && ParseAccountId(*id) != caller.account)
    throw ServiceError(ErrorCode::NotAllowed, "a session acts on its own account only");
}

bool ServerCore::Allow(int64_t account) {
  return AllowBucket(m_Limiter, std::to_string(account), m_Settings.rateLimitPerSecond, m_Settings.rateLimitBurst);
}

bool ServerCore::AllowLogin(const std::string& address) {
  // The "login:" prefix keeps addresses apart from account buckets, as both kinds go to the same
  // shared limiter when Redis is in use.
  if (AllowBucket(m_LoginLimiter, "login:" + address, m_Settings.loginRatePerSecond, m_Settings.loginRateBurst))
    return true;
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(m_LoginLogMutex);
  if (m_LoginLogged.size() > 10000) m_LoginLogged.clear();
  auto [it, fresh] = m_LoginLogged.try_emplace(address, now);
  // One log line a minute for each address while its entry is kept: refusals at 0, 20 and 70
  // seconds log the first and the last.
  if (fresh || now - it->second >= std::chrono::minutes(1)) {
    it->second = now;
    std::cerr << "vorrel-server: logins from " << EscapeLogField(address) << " over their limit ("
              << m_Settings.loginRatePerSecond << " a second, bursts of " << m_Settings.loginRateBurst
              << "): refused with 1107\n";
  }
  return false;
}

bool ServerCore::AllowBucket(RateLimiter& local, const std::string& bucket, double perSecond, double burst) {
  // A rate of zero or less turns the limit off.
  if (perSecond <= 0) return true;
  if (RedisBoards* shared = m_Boards.Shared()) {
    // System time, because instances share the bucket and steady clocks of different machines
    // cannot be compared. The test clock's offset has no effect here.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
    if (auto allowed = shared->Allow(bucket, perSecond, burst, millis)) return *allowed;
  }
  return local.Allow(bucket);  // alone, or while Redis cannot be reached: this instance's own count
}

void ServerCore::NoteMidnight() {
  // Storage is asked only when the clock has passed the agreed version, so an ordinary request
  // opens no transaction here.
  if (ClockVersion() > m_AgreedVersion) {  // midnight on this instance's clock
    auto tx = m_Storage->Begin(true);
    AgreeVersion(*tx);
    tx->Commit();
  }
  // The exchange lets one thread do the trim: going from 7 to 8, the first gets 7 back and calls
  // Trim(7), while the others get 8 and skip it.
  if (int64_t version = TournamentVersion(); m_KnownVersion.exchange(version) != version)
    m_Boards.Trim(version - 1);  // a new tournament: boards before the previous one leave memory
}

Json ServerCore::SetTestClock(const Json& body, const Caller*, const RequestContext&) {
  m_Clock.SetOffset(RequireInt(body, "offsetSeconds", 0, 400LL * kSecondsPerDay));
  // Handle called this before the offset changed, so it runs again for the new time. A smaller
  // offset later does not bring the version back down, since the agreed one holds.
  NoteMidnight();
  return Health();
}

}  // namespace vorrel::server
