#pragma once
// A transport in front of another that can answer chosen calls with an error, or stop answering
// (a dead or hanging service), for tests and vorrel-sim. Calls are named by their kind
// ("loginCustom", "dataWrite" ...; see KindOf).
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/backend/BackendTransport.h"

namespace engine {

class FaultyTransport : public BackendTransport {
 public:
  explicit FaultyTransport(std::shared_ptr<BackendTransport> inner) : m_Inner(std::move(inner)) {}
  void Post(const std::string& route, std::string body, std::string ticket, Done done) override;

  // The next `times` calls of `kind` answer error `code` (with the service's status 400).
  void Fail(const std::string& kind, int code, int times);
  // Down: calls are swallowed and never answered (the caller's time-out ends them).
  void SetDown(bool down);

  // The kind of call a route is; empty for a route the game does not use.
  static std::string KindOf(const std::string& route);
  static bool IsKind(const std::string& kind) { return !RouteOf(kind).empty(); }
  static std::string RouteOf(const std::string& kind);

 private:
  struct Fault {
    int code = 0;
    int times = 0;
  };
  std::shared_ptr<BackendTransport> m_Inner;
  std::mutex m_Mutex;
  std::map<std::string, Fault> m_Faults;
  bool m_Down = false;
};

}  // namespace engine
