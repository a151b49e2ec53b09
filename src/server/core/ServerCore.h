#pragma once
// The game backend service without its transport: Handle(route, body, context) answers one
// call with a JSON reply. The HTTP front and an in-process client share it. Thread-safe: calls
// may come from many threads at once; writes take turns in storage, reads of the leaderboards
// share the in-memory indexes.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/core/Boards.h"
#include "server/core/RateLimiter.h"
#include "server/core/RedisBoards.h"
#include "server/core/ReplayPool.h"
#include "server/core/RoundCheck.h"
#include "server/core/ServerClock.h"
#include "server/core/Settings.h"
#include "server/core/Storage.h"
#include "server/core/Validation.h"

namespace vorrel::server {

struct RequestContext {
  RequestContext() = default;
  RequestContext(std::string ticket, bool loopback, std::string address = "")
      : ticket(std::move(ticket)), loopback(loopback), address(std::move(address)) {}
  std::string ticket;      // the caller's session ticket, empty when none was sent
  bool loopback = false;   // the caller reached us through the loopback interface
  std::string address;     // the client's address, for the login limit; empty in-process (not limited)
};

struct Reply {
  int status = 200;
  Json body;
  int64_t account = 0;  // the signed-in caller, for the request log (0 when none)
  // A reply that is not JSON (the web page's files): `raw` is sent as it stands with
  // `contentType` and `headers`, and `body` is ignored. For HEAD `raw` is empty and
  // `contentLength` tells the length a GET would send.
  std::optional<std::string> raw;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
  size_t contentLength = 0;
};

class ServerCore {
 public:
  // `shared`: the ranks in Redis, for several instances on one database; null keeps them in memory.
  ServerCore(ServerSettings settings, std::unique_ptr<Storage> storage, std::unique_ptr<RedisBoards> shared = nullptr);
  ServerCore(const ServerCore&) = delete;
  ServerCore& operator=(const ServerCore&) = delete;

  // One call: `route` like "/v1/login/custom-id", `body` the request's JSON text.
  Reply Handle(const std::string& route, const std::string& body, const RequestContext& context);
  Json Health() const;
  // The call waits on no storage or network when the caller's session is known: leaderboard
  // reads with the ranks and sessions in this process's memory. The HTTP front answers these
  // on its event loops.
  bool AnswersFromMemory(const std::string& route) const;
  // The replay of submitted rounds (kept by the caller; set before serving). Without one a
  // submission is refused and, with `verifiedTm`, no "TM" total above 0 is taken.
  void SetRoundChecker(RoundChecker* checker);

  ServerClock& Clock() { return m_Clock; }
  const ServerSettings& Settings() const { return m_Settings; }
  Storage& Store() { return *m_Storage; }
  const Boards& Leaderboards() const { return m_Boards; }
  // The current "TM" version: what this instance's clock says, or the later one another
  // instance has already begun.
  int64_t TournamentVersion() const;
  int64_t TournamentEndsAt() const;  // the next 00:00 UTC, Unix seconds

  // Statistic writes of one account inside the caller's write transaction, with their
  // aggregation rules; the rows to show in the indexes once the transaction has committed.
  std::vector<StatisticRow> WriteStatistics(StorageTransaction& tx, int64_t account, const Json& list);
  // Set-up by tools and tests: the account's "TM" of the ended tournament `version` (below the
  // current one; the service itself refuses writes to an ended tournament). Publish it after commit.
  StatisticRow WriteEndedTournament(StorageTransaction& tx, int64_t account, int64_t version, int64_t value);
  void Publish(const std::vector<StatisticRow>& rows) {
    for (const auto& r : rows) m_Boards.Set(r);
  }
  // An account as created by a login (no statistics yet).
  Account CreateAccount(StorageTransaction& tx, std::optional<std::string> customId,
                        std::optional<std::string> platformId);
  void PublishProfile(const Account& a) { m_Boards.SetProfile(a.id, a.displayName, a.avatarUrl); }

 private:
  struct Caller {
    int64_t account;
    Session session;
  };
  using Handler = Json (ServerCore::*)(const Json& body, const Caller* caller, const RequestContext& context);
  struct Route {
    Handler handler;
    bool signedIn;
  };
  static const std::unordered_map<std::string, Route>& Routes();

  Caller Authenticate(const std::string& ticket);
  Json IssueSession(StorageTransaction& tx, const Account& account, bool created,
                    const std::optional<std::string>& platformId);
  void ForgetSessionsOf(int64_t account);
  struct SignInCode {
    std::string platformId, name;
  };
  SignInCode CheckSignInCode(StorageTransaction& tx, const std::string& code);

  Json LoginCustomId(const Json&, const Caller*, const RequestContext&);
  Json LoginPlatform(const Json&, const Caller*, const RequestContext&);
  Json LinkPlatform(const Json&, const Caller*, const RequestContext&);
  Json UpdateDisplayName(const Json&, const Caller*, const RequestContext&);
  Json UpdateAvatarUrl(const Json&, const Caller*, const RequestContext&);
  Json GetProfile(const Json&, const Caller*, const RequestContext&);
  Json UpdateStatistics(const Json&, const Caller*, const RequestContext&);
  Json GetStatistics(const Json&, const Caller*, const RequestContext&);
  Json GetLeaderboard(const Json&, const Caller*, const RequestContext&);
  Json GetLeaderboardAround(const Json&, const Caller*, const RequestContext&);
  Json GetData(const Json&, const Caller*, const RequestContext&);
  Json UpdateData(const Json&, const Caller*, const RequestContext&);
  Json ExecuteScript(const Json&, const Caller*, const RequestContext&);
  Json RegisterPush(const Json&, const Caller*, const RequestContext&);
  Json PollPush(const Json&, const Caller*, const RequestContext&);
  Json SetTestClock(const Json&, const Caller*, const RequestContext&);
  Json RoundTicket(const Json&, const Caller*, const RequestContext&);
  Json SubmitRound(const Json&, const Caller*, const RequestContext&);
  // Refuses a "TM" total of `list` above the caller's verified round sum (with `verifiedTm`).
  void CheckTmVerified(StorageTransaction& tx, int64_t account, const Json& list);
  RoundVerdict ReplayRecord(int64_t account, const std::string& record);
  // The verdict of a used ticket's round when `record` is the one kept as its best.
  std::optional<Json> AnswerAgain(StorageTransaction& tx, const RoundTicketRow& ticket, const std::string& record);

  Json ChangeTag(int64_t account, const Json& argument, bool add);
  Json DeleteGuestPlayer(const Caller& caller, const Json& argument);
  int64_t BoardVersion(const std::string& name, const Json& body) const;
  Json PageJson(const BoardPage& page, const std::string& name, int64_t version, bool withStats) const;
  void CheckOwnAccount(const Json& body, const Caller& caller) const;

  ServerSettings m_Settings;
  std::unique_ptr<Storage> m_Storage;
  ServerClock m_Clock;
  Boards m_Boards;
  RateLimiter m_Limiter;
  RateLimiter m_LoginLimiter;
  std::mutex m_LoginLogMutex;
  std::unordered_map<std::string, std::chrono::steady_clock::time_point> m_LoginLogged;
  int64_t m_FirstDay = 0;
  int64_t ClockVersion() const;
  // Inside a write: begins the clock's version for every instance when none has yet (exactly
  // one instance does, the writes take turns) and returns the agreed current version.
  int64_t AgreeVersion(StorageTransaction& tx);
  // At the first call after 00:00 UTC: begins the new version and trims the boards in memory.
  void NoteMidnight();
  bool Allow(int64_t account);  // the per-account rate limit, shared by the instances when they share Redis
  // The login limit of a client address, shared likewise; a refusal is logged once a minute per address.
  bool AllowLogin(const std::string& address);
  bool AllowBucket(RateLimiter& local, const std::string& bucket, double perSecond, double burst);
  std::atomic<int64_t> m_AgreedVersion{0};
  std::atomic<int64_t> m_KnownVersion{0};  // the "TM" version the resident boards were trimmed for
  std::atomic<int64_t> m_Seq{0};  // last statistic write sequence (used alone: in the write turn)
  std::atomic<int64_t> m_LastCleanup{0};  // logins may run side by side (BeginFor)

  RoundChecker* m_Checker = nullptr;
  std::unique_ptr<ReplayPool> m_Replays;

  std::mutex m_SessionMutex;
  std::unordered_map<std::string, Session> m_Sessions;  // by ticket hash
};

}  // namespace vorrel::server
