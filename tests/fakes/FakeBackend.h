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
    m_Replies.push_back(reply);
    m_Pending.push_back(std::move(reply));
  }
  // Answers call `index` alone (each call answers once; a second answer is ignored).
  void Answer(size_t index, const BackendReply& reply) {
    if (index >= m_Replies.size() || !m_Replies[index]) return;
    BackendCallback fn = std::move(m_Replies[index]);
    m_Replies[index] = nullptr;
    fn(reply);
  }
  // The index of the last call to `route`, or -1.
  int Last(const std::string& route) const {
    for (size_t i = calls.size(); i-- > 0;)
      if (calls[i].route == route) return static_cast<int>(i);
    return -1;
  }
  // Answers every call still waiting, in call order.
  void ReplyAll(const BackendReply& reply = {}) {
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& fn : pending)
      if (fn) fn(reply);
  }
  // Forgets every call and its reply.
  void Reset() {
    calls.clear();
    m_Pending.clear();
    m_Replies.clear();
  }
  size_t pendingCount() const { return m_Pending.size(); }
  std::vector<struct Call> calls;

 private:
  std::vector<BackendCallback> m_Pending;
  std::vector<BackendCallback> m_Replies;  // by call index, for Answer
};

}  // namespace engine
