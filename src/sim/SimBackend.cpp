#include "sim/SimBackend.h"

#include <ctime>

#include "app/App.h"
#include "app/EmbeddedTransport.h"
#include "app/OnlineViews.h"
#include "online/BackendManager.h"
#include "platform/Scene.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/FaultyTransport.h"
#include "platform/signin/LocalPlatformSignIn.h"
#include "server/core/Secrets.h"
#include "server/core/ServerCore.h"
#include "server/core/Validation.h"

namespace sim {

using nlohmann::json;

SimBackend::SimBackend(const Scenario& scenario, const std::string& dataDir) {
  if (scenario.backend == "none") return;
  const std::string folder = dataDir + "/server";
  const std::string key = app::EmbeddedTransport::LoadOrMakeKey(folder);
  if (key.empty()) throw std::runtime_error("cannot make the backend's key in " + folder);
  m_Server = std::make_shared<app::EmbeddedTransport>(folder, key);
  m_Faulty = std::make_shared<engine::FaultyTransport>(m_Server);
  m_SignIn = std::make_unique<engine::signin::LocalPlatformSignIn>(dataDir + "/platform", key, "Sim Player");
  CreateAccounts(scenario.server);
}

SimBackend::~SimBackend() {
  m_Client.reset();
  m_Faulty.reset();
  m_Server.reset();
}

void SimBackend::Prepare(app::AppOptions& options) {
  if (!m_Server) {
    options.offline = true;
    return;
  }
  m_Client = std::make_unique<engine::BackendClient>(m_Faulty);
  engine::signin::LocalPlatformSignIn* signIn = m_SignIn.get();
  m_Client->SetFreshPlatformCode([signIn]() -> std::optional<std::string> {
    std::string code = signIn->ServerAuthCode();
    if (code.empty()) return std::nullopt;
    return code;
  });
  options.backend = m_Client.get();
  options.signIn = m_SignIn.get();
}

void SimBackend::Settle() {
  if (m_Server) m_Server->WaitIdle();
}

void SimBackend::Fail(const std::string& call, int error, int times) {
  if (m_Faulty) m_Faulty->Fail(call, error, times);
}

void SimBackend::SetDown(bool down) {
  if (m_Faulty) m_Faulty->SetDown(down);
}

void SimBackend::SetClock(int64_t utc) {
  if (!m_Server) return;
  vorrel::server::ServerClock& clock = m_Server->Core().Clock();
  clock.SetOffset(clock.Offset() + (utc - clock.Now()));
}

void SimBackend::MoveClock(int64_t seconds) {
  if (!m_Server) return;
  vorrel::server::ServerClock& clock = m_Server->Core().Clock();
  clock.SetOffset(clock.Offset() + seconds);
}

// Made directly in storage, as the service's own calls would leave them.
void SimBackend::CreateAccounts(const std::vector<ServerAccount>& accounts) {
  namespace srv = vorrel::server;
  srv::ServerCore& core = m_Server->Core();
  for (const ServerAccount& a : accounts) {
    if (!a.name.empty() && !srv::IsValidDisplayName(a.name))
      throw ScenarioError("server: \"" + a.name + "\" is not a display name the backend takes");
    std::optional<std::string> platformId;
    if (a.platform) {
      std::optional<engine::signin::PlatformAccount> mine = m_SignIn->LoadOrCreate();
      if (!mine) throw std::runtime_error("cannot make the run's platform account");
      platformId = mine->id;
    }
    auto tx = core.Store().Begin(true);
    if ((a.platform && tx->FindAccountByPlatformId(*platformId)) ||
        (!a.platform && tx->FindAccountByCustomId(a.customId)))
      throw ScenarioError("server: an account is given twice");
    srv::Account account = core.CreateAccount(*tx, a.platform ? std::nullopt : std::optional<std::string>(a.customId),
                                              platformId);
    if (!a.name.empty()) {
      tx->SetDisplayName(account.id, a.name);
      account.displayName = a.name;
    }
    json statistics = json::array();
    if (a.highScore) statistics.push_back({{"name", "HighScore"}, {"value", *a.highScore}});
    if (a.trophy) statistics.push_back({{"name", "Trophy"}, {"value", *a.trophy}});
    std::vector<srv::StatisticRow> rows;
    if (!statistics.empty()) rows = core.WriteStatistics(*tx, account.id, statistics);
    for (const auto& [key, value] : a.data) {
      if (!srv::IsValidDataKey(key, core.Settings().maxKeyLength))
        throw ScenarioError("server: \"" + key + "\" is not a data key the backend takes");
      tx->PutData(account.id, key, value, static_cast<int64_t>(std::time(nullptr)));
    }
    tx->Commit();
    core.Publish(rows);
    core.PublishProfile(account);
  }
}

json SimBackend::Account(const std::string& backendId) const {
  namespace srv = vorrel::server;
  if (!m_Server || backendId.empty()) return nullptr;
  const std::optional<int64_t> id = srv::ParseAccountId(backendId);
  if (!id) return nullptr;
  m_Server->WaitIdle();
  auto tx = m_Server->Core().Store().Begin(false);
  const std::optional<srv::Account> account = tx->FindAccount(*id);
  if (!account || account->deletedAt) return nullptr;
  json data = json::object();
  for (const auto& [key, record] : tx->DataOf(*id)) data[key] = record.value;
  json statistics = json::object();
  for (const srv::StatisticRow& row : tx->StatisticsOf(*id)) statistics[row.name] = row.value;
  return {{"displayName", account->displayName},
          {"avatarUrl", account->avatarUrl},
          {"tags", tx->TagsOf(*id)},
          {"data", data},
          {"statistics", statistics}};
}

void SimBackend::Output(engine::Scene& scene, json& out) const {
  const BackendManager* manager = scene.Find<BackendManager>();
  if (!manager) return;
  static const char* const kTypes[] = {"None", "Guest", "GameServices"};
  out["loginState"] = manager->loginState == LoginStates::OnLine ? "OnLine" : "OffLine";
  out["loginType"] = kTypes[static_cast<int>(manager->loginType)];
  out["haveID"] = manager->haveID;
  out["backendId"] = manager->m_BackendId;
  out["myRank"] = manager->myRank;
  out["myRankTxt"] = manager->myRankTxt;
  // The rows the leaderboard was handed last (the views keep them for the list).
  json rows = json::array();
  if (const auto* views = dynamic_cast<const app::OnlineViews*>(scene.Find<BackendViews>()))
    for (const RankRow& row : views->rows)
      rows.push_back({{"rank", row.rankText}, {"name", row.name}, {"score", std::to_string(row.score)}});
  out["rankRows"] = rows;
  out["server"] = Account(manager->m_BackendId);
}

}  // namespace sim
