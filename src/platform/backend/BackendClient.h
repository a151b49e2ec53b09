#pragma once
// The backend service over a transport: turns the typed calls into messages, keeps the session
// ticket a login returned (the caller never sees it; it is never logged), and reads the answers
// into replies.
//
// A call answered "not signed in" (1100: the ticket expired after its 24 h, or the service
// restarted without it) logs in again the way the last login did and is sent once more. A
// platform login's code is good once, so that retry asks `freshPlatformCode` for a new one; with
// none the 1100 goes up to the caller.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Backend.h"
#include "platform/backend/BackendTransport.h"

namespace engine {

class BackendClient : public BackendService {
 public:
  static constexpr int kNotSignedIn = 1100;

  // `transport` is owned by the caller and must outlive the client's use; a call made after
  // it is gone answers kNoAnswer at once.
  explicit BackendClient(std::weak_ptr<BackendTransport> transport);
  void Call(const std::string& route, nlohmann::json body, BackendCallback reply) override;

  // A new server authorisation code of the platform sign-in, or nothing (set by the app before
  // the first call).
  void SetFreshPlatformCode(std::function<std::optional<std::string>()> source);

  // The reply a transport's answer makes; the session ticket taken out of a login's body.
  static BackendReply ReadAnswer(int status, const std::string& text, std::string* ticket);

 private:
  // What the calls in flight share with the client; they hold it, so it outlives the client.
  struct Session {
    std::weak_ptr<BackendTransport> transport;  // owned by who made the client
    std::function<std::optional<std::string>()> freshPlatformCode;
    std::mutex mutex;
    std::string ticket;
    std::string loginRoute;  // the last successful login, to repeat after a 1100
    nlohmann::json loginBody;
  };
  static void Send(const std::shared_ptr<Session>& session, const std::string& route, nlohmann::json body,
                   BackendCallback reply, bool mayRelogin);
  static void Relogin(const std::shared_ptr<Session>& session, const std::string& route, nlohmann::json body,
                      BackendCallback reply);

  std::shared_ptr<Session> m_Session = std::make_shared<Session>();
};

}  // namespace engine
