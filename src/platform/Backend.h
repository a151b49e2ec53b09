#pragma once
// The game backend service as the game sees it. Every call is asynchronous; its reply runs on
// the main thread, once, later than the call returns. The real service (in-process on SQLite or
// over HTTP) comes later; FakeBackend records calls for tests.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct BackendReply {
  bool ok = true;
  int errorCode = 0;  // the service's numeric code when !ok
  std::string message;
};
using BackendCallback = std::function<void(const BackendReply&)>;

class BackendService {
 public:
  virtual ~BackendService() = default;
  // Writes per-player key/value data of the logged-in account (decimal texts for the counters).
  virtual void UpdateUserData(const std::map<std::string, std::string>& data, BackendCallback reply) = 0;
  // Runs a server-side script with a JSON object as its argument.
  virtual void ExecuteScript(const std::string& name, const std::string& argumentJson,
                             BackendCallback reply) = 0;
};

// Records every call and holds its reply until the test answers it.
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
