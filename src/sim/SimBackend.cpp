/*
 * Gives a simulated run its backend: an embedded server in this process, a remote one over HTTP,
 * or none. The constructor picks the mode, builds the transport with a fault layer in front of it,
 * and creates the scenario's accounts. Prepare then hands a client and the platform sign-in to the
 * app, and Output reports the online state next to what the server holds. Which of m_Server and
 * m_Http is set tells the other methods the mode. In embedded mode the server's clock is shifted
 * by whole days from the game's, and SyncClock keeps it following.
 */
#include "sim/SimBackend.h"

#include "sim/SimRoundChecker.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <future>

#include "platform/Clock.h"

#include "app/App.h"
#include "app/EmbeddedTransport.h"
#include "app/OnlineViews.h"
#include "online/BackendManager.h"
#include "platform/Scene.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/FaultyTransport.h"
#include "platform/backend/HttpTransport.h"
#include "platform/signin/LocalPlatformSignIn.h"
#include "server/core/Secrets.h"
#include "server/core/ServerCore.h"
#include "server/core/Validation.h"

namespace sim {

using nlohmann::json;

SimBackend::SimBackend(const Scenario& scenario, const std::string& dataDir, const RemoteServer* remote) {
  // Leaves every transport pointer null; Prepare reads that as offline, and the fault and clock
  // calls then do nothing.
  if (scenario.backend == "none") return;
  if (remote) {
    m_Http = std::make_shared<engine::HttpTransport>(remote->url);
    m_Faulty = std::make_shared<engine::FaultyTransport>(m_Http);
    m_SignIn = std::make_unique<engine::signin::LocalPlatformSignIn>(dataDir + "/platform", remote->platformKey, "Sim Player");
    CreateRemoteAccounts(scenario.server);
    return;
  }
  const std::string folder = dataDir + "/server";
  const std::string key = app::EmbeddedTransport::LoadOrMakeKey(folder);
  if (key.empty()) throw std::runtime_error("cannot make the backend's key in " + folder);
  // Made before the server, which keeps working with this raw pointer, so the checker has to live
  // at least as long as the server.
  m_Checker = std::make_unique<SimRoundChecker>("/proc/self/exe");
  m_Server = std::make_shared<app::EmbeddedTransport>(folder, key, m_Checker.get());
  m_Faulty = std::make_shared<engine::FaultyTransport>(m_Server);
  m_SignIn = std::make_unique<engine::signin::LocalPlatformSignIn>(dataDir + "/platform", key, "Sim Player");
  // The run's device dates its sign-in codes by the run's time, as the server reads it.
  vorrel::server::ServerClock* clock = &m_Server->Core().Clock();
  // The captured pointer leads into m_Server's core, so no sign-in code may be asked for once the
  // server is gone.
  m_SignIn->SetClock([clock] { return clock->Now(); });
  // Has to come before the accounts: their "TM" values are written for the tournament current at
  // that moment, and their data is stamped with the server's time.
  AlignClock(scenario.server, scenario.clock ? scenario.clock->start : engine::FakeClock().UtcNow());
  CreateAccounts(scenario.server);
}

// Released from the outside in: the client calls through the fault layer, and that calls the
// transport. m_Checker is not reset here, so it is still there while the server shuts down.
SimBackend::~SimBackend() {
  m_Client.reset();
  m_Faulty.reset();
  m_Server.reset();
  m_Http.reset();
}

// Each call makes a new client over the same fault layer, so set faults and the server's state
// carry over to a restarted app. The options receive raw pointers: this object must outlive the
// app, and an app still using the previous client must be gone before the next call.
void SimBackend::Prepare(app::AppOptions& options) {
  if (!m_Server && !m_Http) {
    options.offline = true;
    return;
  }
  m_Client = std::make_unique<engine::BackendClient>(m_Faulty);
  engine::signin::LocalPlatformSignIn* signIn = m_SignIn.get();
  m_Client->SetFreshPlatformCode([signIn]() -> std::optional<std::string> {
    std::string code = signIn->ServerAuthCode();
    // An empty code means the sign-in could not give one; the client is told so with nullopt and
    // never sees an empty string.
    if (code.empty()) return std::nullopt;
    return code;
  });
  options.backend = m_Client.get();
  options.signIn = m_SignIn.get();
}

void SimBackend::Settle() {
  if (m_Server) m_Server->WaitIdle();
  if (m_Http) m_Http->WaitIdle();
}

void SimBackend::Fail(const std::string& call, int error, int times) {
  if (m_Faulty) m_Faulty->Fail(call, error, times);
}

void SimBackend::SetDown(bool down) {
  if (m_Faulty) m_Faulty->SetDown(down);
}

void SimBackend::ScriptScore(const std::string& ticket) {
  // The checker exists in embedded mode only, so with a remote server or no backend the ticket is
  // ignored.
  if (m_Checker) m_Checker->Script(ticket);
}

void SimBackend::ForgetScript() {
  if (m_Checker) m_Checker->ForgetWaiting();
}

// The server's day that the game's start day stands for: the tournament current then is one
// above the highest ended one the scenario names (the server's own, 0 on a fresh folder, when it
// names none). Whole days only, so both clocks cross 00:00 UTC together.
void SimBackend::AlignClock(const std::vector<ServerAccount>& accounts, int64_t gameStart) {
  namespace srv = vorrel::server;
  srv::ServerCore& core = m_Server->Core();
  const int64_t version = core.TournamentVersion();
  // A tournament lasts one day, so this is the day on which version 0 ran. With version 4 ending
  // as day 20005 begins, it is 20005 - 4 - 1 = 20000.
  const int64_t firstDay = core.TournamentEndsAt() / srv::kSecondsPerDay - version - 1;
  int64_t wanted = version;
  bool named = false;
  for (const ServerAccount& a : accounts)
    for (const auto& [ended, value] : a.tmEnded) {
      // The first ended version named replaces the server's own version, even with a lower one;
      // later ones can only raise it. Ended versions 3 and 6 give 7.
      wanted = named ? std::max<int64_t>(wanted, ended + 1) : ended + 1;
      named = true;
    }
  // Continuing with first day 20000 and wanted version 7, a game starting on day 19000 gets a
  // shift of 20007 - 19000 = 1007 days.
  m_DayShift = firstDay + wanted - srv::UtcDay(gameStart);
  srv::ServerClock& clock = core.Clock();
  // Adds only the gap between the wanted time and the present one to the offset already set, so
  // the server lands on the game's time of day on the shifted day.
  clock.SetOffset(clock.Offset() + (gameStart + m_DayShift * srv::kSecondsPerDay - clock.Now()));
}

void SimBackend::MoveClock(int64_t seconds) {
  // Remote servers only, and forwards only; the embedded server's clock is moved by SyncClock
  // instead.
  if (!m_Http || seconds <= 0) return;
  m_RemoteOffset += seconds;
  // Sends the total so far, not this step: two moves of 3600 send 3600 and then 7200.
  const json reply = Call("/v1/test/clock", {{"offsetSeconds", m_RemoteOffset}});
  if (reply.contains("error"))
    std::fprintf(stderr, "vorrel-sim: the server's clock stays (%s)\n", reply.dump().c_str());
}

void SimBackend::SyncClock(int64_t gameUtc) {
  if (!m_Server) return;
  vorrel::server::ServerClock& clock = m_Server->Core().Clock();
  const int64_t wanted = gameUtc + m_DayShift * vorrel::server::kSecondsPerDay;
  // Never backwards: a restarted scene's clock begins again, the server's time goes on.
  if (wanted > clock.Now()) clock.SetOffset(clock.Offset() + (wanted - clock.Now()));
}

std::optional<SimBackend::DeviceLogin> SimBackend::Device() const { return m_Device; }

// Made directly in storage, as the service's own calls would leave them.
void SimBackend::CreateAccounts(const std::vector<ServerAccount>& accounts) {
  namespace srv = vorrel::server;
  srv::ServerCore& core = m_Server->Core();
  for (const ServerAccount& a : accounts) {
    std::optional<std::string> platformId;
    if (a.platform) {
      // Uses the same platform account that the run's sign-in presents, so signing in with the
      // platform button reaches the account made here.
      std::optional<engine::signin::PlatformAccount> mine = m_SignIn->LoadOrCreate();
      if (!mine) throw std::runtime_error("cannot make the run's platform account");
      platformId = mine->id;
    }
    // All copies of one entry share a transaction. If CreateAccount throws, the commit is not
    // reached and nothing of this entry is published.
    auto tx = core.Store().Begin(true);
    std::vector<srv::StatisticRow> rows;
    std::vector<srv::Account> made;
    for (int k = 1; k <= a.copies; ++k) {
      ServerAccount one = a;
      if (a.copies > 1) {
        one.customId += "-" + std::to_string(k);
        if (!one.name.empty()) one.name += " " + std::to_string(k);
      }
      made.push_back(CreateAccount(*tx, one, platformId, rows));
    }
    tx->Commit();
    // Published after the commit, so that the rows and profiles handed on are ones the storage
    // already holds.
    core.Publish(rows);
    for (const srv::Account& account : made) core.PublishProfile(account);
    // A platform account has no custom id, so an empty one is noted and only the account id
    // identifies it.
    if (a.device) m_Device = DeviceLogin{a.platform ? "" : a.customId, srv::AccountIdText(made.front().id)};
  }
}

// Writes one account with its name, statistics and data into the caller's transaction, and appends
// the statistic rows to `rows`. Committing and publishing are left to the caller.
vorrel::server::Account SimBackend::CreateAccount(vorrel::server::StorageTransaction& tx, const ServerAccount& a,
                                                  const std::optional<std::string>& platformId,
                                                  std::vector<vorrel::server::StatisticRow>& rows) {
  namespace srv = vorrel::server;
  srv::ServerCore& core = m_Server->Core();
  if (!a.name.empty() && !srv::IsValidDisplayName(a.name))
    throw ScenarioError("server: \"" + a.name + "\" is not a display name the backend takes");
  // Each account is looked up by the one identity it has. The caller sets platformId whenever
  // a.platform is true, so the dereference holds.
  if ((a.platform && tx.FindAccountByPlatformId(*platformId)) || (!a.platform && tx.FindAccountByCustomId(a.customId)))
    throw ScenarioError("server: an account is given twice");
  srv::Account account = core.CreateAccount(tx, a.platform ? std::nullopt : std::optional<std::string>(a.customId),
                                            platformId);
  if (!a.name.empty()) {
    tx.SetDisplayName(account.id, a.name);
    // The returned copy is what the caller publishes as the profile, so it needs the name as well
    // as the stored record.
    account.displayName = a.name;
  }
  json statistics = json::array();
  if (a.highScore) statistics.push_back({{"name", "HighScore"}, {"value", *a.highScore}});
  if (a.trophy) statistics.push_back({{"name", "Trophy"}, {"value", *a.trophy}});
  if (a.tm) statistics.push_back({{"name", "TM"}, {"value", *a.tm}, {"version", core.TournamentVersion()}});
  if (!statistics.empty())
    for (srv::StatisticRow& row : core.WriteStatistics(tx, account.id, statistics)) rows.push_back(std::move(row));
  // Ended results carry their own version and take a separate call. AlignClock has put the current
  // tournament above every version named here.
  for (const auto& [version, value] : a.tmEnded) rows.push_back(core.WriteEndedTournament(tx, account.id, version, value));
  for (const auto& [key, value] : a.data) {
    if (!srv::IsValidDataKey(key, core.Settings().maxKeyLength))
      throw ScenarioError("server: \"" + key + "\" is not a data key the backend takes");
    tx.PutData(account.id, key, value, core.Clock().Now());
  }
  return account;
}

// Reads the account straight from storage as JSON. The answer is null without an embedded server,
// and for an id that is empty, does not parse, is unknown or belongs to a deleted account.
json SimBackend::Account(const std::string& backendId) const {
  namespace srv = vorrel::server;
  if (!m_Server || backendId.empty()) return nullptr;
  const std::optional<int64_t> id = srv::ParseAccountId(backendId);
  if (!id) return nullptr;
  // Lets calls still under way finish first, so the report includes what they write.
  m_Server->WaitIdle();
  auto tx = m_Server->Core().Store().Begin(false);
  const std::optional<srv::Account> account = tx->FindAccount(*id);
  if (!account || account->deletedAt) return nullptr;
  json data = json::object();
  for (const auto& [key, record] : tx->DataOf(*id)) data[key] = record.value;
  json statistics = json::object();
  const int64_t current = m_Server->Core().TournamentVersion();
  // The result has one slot per statistic name, so "TM" rows of other tournaments are skipped;
  // otherwise one could overwrite the current value.
  for (const srv::StatisticRow& row : tx->StatisticsOf(*id))
    if (row.name != "TM" || row.version == current) statistics[row.name] = row.value;
  return {{"displayName", account->displayName},
          {"avatarUrl", account->avatarUrl},
          {"tags", tx->TagsOf(*id)},
          {"data", data},
          {"statistics", statistics}};
}

// Posts and blocks until the answer arrives. The callback refers to the local promise, which stays
// alive because this frame waits on the future. It must not run on the thread that delivers the
// answers, or the wait would never end.
json SimBackend::Call(const std::string& route, const json& body, const std::string& ticket) const {
  std::promise<std::pair<int, std::string>> answer;
  std::future<std::pair<int, std::string>> reply = answer.get_future();
  m_Http->Post(route, body.dump(), ticket, [&answer](int status, std::string text) {
    answer.set_value({status, std::move(text)});
  });
  const auto [status, text] = reply.get();
  // Parsing without exceptions gives a discarded value for bad text, which is no object and so
  // becomes the "no answer" error below. A refusal with a JSON object body is returned as it is,
  // whatever its status, so callers must look for "error" or for the member they need.
  json parsed = json::parse(text, nullptr, false);
  if (status == 0 || !parsed.is_object()) return {{"error", 0}, {"message", "no answer from the server"}};
  return parsed;
}

// Made through the service's own calls, as a player's client would make them.
void SimBackend::CreateRemoteAccounts(const std::vector<ServerAccount>& accounts) {
  for (const ServerAccount& a : accounts) {
    // Checked entry by entry: accounts of earlier entries are already on the server when this
    // throws.
    if (a.platform || a.tm || !a.tmEnded.empty())
      throw ScenarioError("server: with --server, accounts are custom ids without \"TM\" or \"tm\"");
    for (int k = 1; k <= a.copies; ++k) {
      ServerAccount one = a;
      if (a.copies > 1) {
        one.customId += "-" + std::to_string(k);
        if (!one.name.empty()) one.name += " " + std::to_string(k);
      }
      const json login = Call("/v1/login/custom-id", {{"customId", one.customId}, {"createAccount", true}});
      if (!login.contains("sessionTicket")) throw std::runtime_error("the server refused a login: " + login.dump());
      const std::string ticket = login["sessionTicket"];
      json failed;
      auto check = [&failed](const json& r) {
        // Keeps the first refusal only. The remaining set-up calls still run, and the exception
        // after them reports that first one.
        if (r.contains("error") && failed.is_null()) failed = r;
      };
      if (!one.name.empty()) check(Call("/v1/profile/display-name", {{"displayName", one.name}}, ticket));
      json data = json::object();
      for (const auto& [key, value] : one.data) data[key] = value;
      if (!data.empty()) check(Call("/v1/data/update", {{"data", data}}, ticket));
      json statistics = json::array();
      if (one.highScore) statistics.push_back({{"name", "HighScore"}, {"value", *one.highScore}});
      if (one.trophy) statistics.push_back({{"name", "Trophy"}, {"value", *one.trophy}});
      if (!statistics.empty()) check(Call("/v1/statistics/update", {{"statistics", statistics}}, ticket));
      if (!failed.is_null()) throw ScenarioError("server: the server refused an account's set-up: " + failed.dump());
      if (a.device) {
        m_Device = DeviceLogin{one.customId, login.value("accountId", "")};
        m_DeviceCustomId = one.customId;
      }
    }
  }
}

// The device's account as the server answers it, through a session of its own.
json SimBackend::RemoteAccount() const {
  // Without a device account in the scenario there is no id to log in with, so the report is null.
  if (m_DeviceCustomId.empty()) return nullptr;
  // Account creation is off here, so that asking for a report cannot itself add an account to the
  // server.
  const json login = Call("/v1/login/custom-id", {{"customId", m_DeviceCustomId}, {"createAccount", false}});
  if (!login.contains("sessionTicket")) return nullptr;
  const std::string ticket = login["sessionTicket"];
  const json profile = Call("/v1/profile/get", json::object(), ticket);
  const json stored = Call("/v1/data/get", json::object(), ticket);
  const json stats = Call("/v1/statistics/get", json::object(), ticket);
  json data = json::object();
  // A refused or odd reply leaves this object empty, and the rest of the report is still given.
  if (stored.contains("data") && stored["data"].is_object())
    for (const auto& [key, record] : stored["data"].items()) data[key] = record.value("value", "");
  json statistics = json::object();
  if (stats.contains("statistics") && stats["statistics"].is_array())
    for (const json& row : stats["statistics"]) statistics[row.value("name", "")] = row.value("value", 0);
  return {{"displayName", profile.value("displayName", "")},
          {"avatarUrl", profile.value("avatarUrl", "")},
          {"tags", profile.value("tags", json::array())},
          {"data", data},
          {"statistics", statistics}};
}

void SimBackend::Output(engine::Scene& scene, json& out) const {
  const BackendManager* manager = scene.Find<BackendManager>();
  // A scene without the manager adds no members at all to `out`.
  if (!manager) return;
  // Indexed by the enum's value: the names must stay in the order of the login types, and a new
  // type needs its entry here.
  static const char* const kTypes[] = {"None", "Guest", "GameServices"};
  out["loginState"] = manager->loginState == LoginStates::OnLine ? "OnLine" : "OffLine";
  out["loginType"] = kTypes[static_cast<int>(manager->loginType)];
  out["haveID"] = manager->haveID;
  out["backendId"] = manager->m_BackendId;
  out["myRank"] = manager->myRank;
  out["myRankTxt"] = manager->myRankTxt;
  // The rows the leaderboard was handed last (the views keep them for the list).
  json rows = json::array();
  // The cast gives null for other views or when the scene has none; rankRows is then an empty
  // array, not absent.
  if (const auto* views = dynamic_cast<const app::OnlineViews*>(scene.Find<BackendViews>()))
    for (const RankRow& row : views->rows)
      rows.push_back({{"rank", row.rankText}, {"name", row.name}, {"score", std::to_string(row.score)}});
  out["rankRows"] = rows;
  // The remote report follows the scenario's device account, while the embedded one follows the id
  // the manager holds now. After a switch to another account only the embedded report changes with
  // it.
  out["server"] = m_Http ? RemoteAccount() : Account(manager->m_BackendId);
  out["round1"] = manager->round1.GetInt();
  out["round2"] = manager->round2.GetInt();
  out["round3"] = manager->round3.GetInt();
  out["tmScore"] = manager->tmScore;
  out["tmRank"] = manager->tmRank;
  out["tmRankTxt"] = manager->tmRankTxt;
  out["currentTmVersion"] = manager->currentTmVersion;
  out["previousTmVersion"] = manager->previousTmVersion;
  out["rewardTmVersion"] = manager->rewardTmVersion;
  // Also indexed by enum value, so a new round outcome must be added at its matching place.
  static const char* const kOutcomes[] = {"none",         "checking",        "counted", "practice",
                                          "noConnection", "tournamentEnded", "ticketExpired", "tooLong", "notVerified"};
  out["roundOutcome"] = kOutcomes[static_cast<int>(manager->roundOutcome)];
}

}  // namespace sim
