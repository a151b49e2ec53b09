/*
 * Settles each call in a fixed order: swallowed while down, else answered with a pending fault,
 * else handed on to the wrapped transport. Post maps the route to its kind through one table and
 * looks up what Fail stored under that kind. The down flag and the fault map share one mutex,
 * since calls and changes may come from different threads.
 */
#include "platform/backend/FaultyTransport.h"

#include <utility>

namespace engine {

namespace {
const std::pair<const char*, const char*> kKinds[] = {
    {"loginCustom", "/v1/login/custom-id"},
    {"loginPlatform", "/v1/login/platform"},
    {"link", "/v1/account/link-platform"},
    {"displayName", "/v1/profile/display-name"},
    {"avatar", "/v1/profile/avatar-url"},
    {"profile", "/v1/profile/get"},
    {"statisticsWrite", "/v1/statistics/update"},
    {"statisticsRead", "/v1/statistics/get"},
    {"leaderboard", "/v1/leaderboard/top"},
    {"leaderboardAround", "/v1/leaderboard/around"},
    {"dataWrite", "/v1/data/update"},
    {"dataRead", "/v1/data/get"},
    {"script", "/v1/script/execute"},
    {"pushRegister", "/v1/push/register"},
    {"ticket", "/v1/tournament/ticket"},
    {"submit", "/v1/tournament/submit"},
};
}  // namespace

std::string FaultyTransport::KindOf(const std::string& route) {
  for (const auto& [kind, r] : kKinds)
    if (route == r) return kind;
  return "";
}

std::string FaultyTransport::RouteOf(const std::string& kind) {
  for (const auto& [k, route] : kKinds)
    if (kind == k) return route;
  return "";
}

void FaultyTransport::Fail(const std::string& kind, int code, int times) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  // Replaces a fault still pending for this kind; the counts do not add up.
  m_Faults[kind] = {code, times};
}

void FaultyTransport::SetDown(bool down) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Down = down;
}

void FaultyTransport::Post(const std::string& route, std::string body, std::string ticket, Done done) {
  // The code is copied out so that the lock is gone before the callback or the inner transport
  // runs; a callback that called Fail would otherwise block on the mutex.
  int code = 0;
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Down) return;  // swallowed: no answer ever comes
    auto it = m_Faults.find(KindOf(route));
    if (it != m_Faults.end() && it->second.times > 0) {
      code = it->second.code;
      // With times 2, two calls fail and the third passes through.
      if (--it->second.times == 0) m_Faults.erase(it);
    }
  }
  if (code != 0) {
    done(400, "{\"error\":" + std::to_string(code) + ",\"message\":\"injected fault\"}");
    return;
  }
  m_Inner->Post(route, std::move(body), std::move(ticket), std::move(done));
}

}  // namespace engine
