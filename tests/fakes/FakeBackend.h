#pragma once
// A backend service for tests: records every call and holds its reply until the test answers.
#include <map>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace engine {

class FakeBackend : public BackendService {
 public:
  struct Call {
    std::string route;
    nlohmann::json body;
    std::string kind;                          // "UpdateUserData", "ExecuteScript", else the route
    std::map<std::string, std::string> data;   // UpdateUserData
    std::string name, argument;                // ExecuteScript
  };
  void Call(const std::string& route, nlohmann::json body, BackendCallback reply) override {
    struct Call c{route, body, route, {}, "", ""};
    if (route == "/v1/data/update") {
      c.kind = "UpdateUserData";
      c.data = body["data"].get<std::map<std::string, std::string>>();
    } else if (route == "/v1/script/execute") {
      c.kind = "ExecuteScript";
      c.name = body["functionName"].get<std::string>();
      c.argument = body["functionParameter"].dump();
    }
    calls.push_back(std::move(c));
    m_Pending.push_back(std::move(reply));
  }
  // Answers every call still waiting, in call order.
  void ReplyAll(const BackendReply& reply = {}) {
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& fn : pending)
      if (fn) fn(reply);
  }
  size_t pendingCount() const { return m_Pending.size(); }
  std::vector<struct Call> calls;

 private:
  std::vector<BackendCallback> m_Pending;
};

}  // namespace engine
