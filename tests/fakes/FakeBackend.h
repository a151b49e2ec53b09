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
    std::string kind;                          // "UpdateUserData", "ExecuteScript"
    std::map<std::string, std::string> data;   // UpdateUserData
    std::string name, argument;                // ExecuteScript
  };
  void UpdateUserData(const std::map<std::string, std::string>& data, BackendCallback reply) override {
    calls.push_back({"UpdateUserData", data, "", ""});
    m_Pending.push_back(std::move(reply));
  }
  void ExecuteScript(const std::string& name, const std::string& argumentJson, BackendCallback reply) override {
    calls.push_back({"ExecuteScript", {}, name, argumentJson});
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
  std::vector<Call> calls;

 private:
  std::vector<BackendCallback> m_Pending;
};

}  // namespace engine
