/*
 * Sends calls through the transport and renews a lost session. Call hands over to Send, which
 * copies the ticket, posts the text and turns the answer into a reply with ReadAnswer. A
 * successful login leaves its ticket, route and body in the shared Session; a 1100 on another call
 * goes to Relogin, which repeats that login and then sends the call once more. Answers may come on
 * any thread, so the ticket and the login data are read and written under the session's mutex.
 */
#include "platform/backend/BackendClient.h"

namespace engine {

using nlohmann::json;

namespace {
bool IsLogin(const std::string& route) { return route.rfind("/v1/login/", 0) == 0; }
}  // namespace

BackendClient::BackendClient(std::weak_ptr<BackendTransport> transport) {
  m_Session->transport = std::move(transport);
}

void BackendClient::SetFreshPlatformCode(std::function<std::optional<std::string>()> source) {
  std::lock_guard<std::mutex> lock(m_Session->mutex);
  m_Session->freshPlatformCode = std::move(source);
}

void BackendClient::Call(const std::string& route, json body, BackendCallback reply) {
  // A login may not trigger a relogin itself, so a 1100 answer to one goes straight to the caller.
  Send(m_Session, route, std::move(body), std::move(reply), !IsLogin(route));
}

BackendReply BackendClient::ReadAnswer(int status, const std::string& text, std::string* ticket) {
  BackendReply reply;
  if (status == 0) {
    reply.ok = false;
    reply.errorCode = BackendReply::kNoAnswer;
    reply.message = text.empty() ? "no answer" : text;
    return reply;
  }
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends as kBadReply.
  json body = json::parse(text, nullptr, false);
  if (!body.is_object()) {
    reply.ok = false;
    reply.errorCode = BackendReply::kBadReply;
    reply.message = "the reply is not a JSON object";
    return reply;
  }
  if (status != 200) {
    reply.ok = false;
    // On a non-const object, operator[] adds a null for a missing key, so an absent error code
    // becomes kBadReply and an absent message an empty string.
    const json& code = body["error"];
    reply.errorCode = code.is_number_integer() ? code.get<int>() : BackendReply::kBadReply;
    const json& message = body["message"];
    reply.message = message.is_string() ? message.get<std::string>() : "";
    return reply;
  }
  if (body.contains("sessionTicket")) {
    if (ticket && body["sessionTicket"].is_string()) *ticket = body["sessionTicket"].get<std::string>();
    body.erase("sessionTicket");
  }
  reply.body = std::move(body);
  return reply;
}

void BackendClient::Send(const std::shared_ptr<Session>& session, const std::string& route, json body,
                         BackendCallback reply, bool mayRelogin) {
  std::string ticket;
  {
    // The lock must end before Post: the answer handler takes the same mutex and would deadlock if
    // the transport answered inside Post.
    std::lock_guard<std::mutex> lock(session->mutex);
    ticket = session->ticket;
  }
  // Invalid UTF-8 is replaced in the output; the default handler would throw.
  std::string text = body.dump(-1, ' ', false, json::error_handler_t::replace);
  const bool login = IsLogin(route);
  json kept = login ? body : json();  // a login is repeated after a 1100
  // The text is already made, so the body is kept only for a possible second sending.
  if (!mayRelogin) body = json();
  std::shared_ptr<BackendTransport> transport = session->transport.lock();
  if (!transport) {
    if (reply) reply(ReadAnswer(0, "the backend is closed", nullptr));
    return;
  }
  transport->Post(
      route, std::move(text), std::move(ticket),
      [session, route, body = std::move(body), kept = std::move(kept), reply = std::move(reply), login,
       mayRelogin](int status, std::string answer) mutable {
        std::string newTicket;
        BackendReply read = ReadAnswer(status, answer, &newTicket);
        if (read.ok && login) {
          std::lock_guard<std::mutex> lock(session->mutex);
          session->ticket = newTicket;
          session->loginRoute = route;
          session->loginBody = std::move(kept);
        }
        if (!read.ok && read.errorCode == kNotSignedIn && mayRelogin) {
          Relogin(session, route, std::move(body), std::move(reply));
          return;
        }
        if (reply) reply(read);
      });
}

void BackendClient::Relogin(const std::shared_ptr<Session>& session, const std::string& route, json body,
                            BackendCallback reply) {
  std::string loginRoute;
  json loginBody;
  std::function<std::optional<std::string>()> fresh;
  {
    std::lock_guard<std::mutex> lock(session->mutex);
    loginRoute = session->loginRoute;
    loginBody = session->loginBody;
    fresh = session->freshPlatformCode;
  }
  const BackendReply notSignedIn{false, kNotSignedIn, "not signed in", json::object()};
  std::optional<std::string> code;
  // The source is called outside the lock, so a slow one does not hold up other calls.
  if (loginRoute == "/v1/login/platform") code = fresh ? fresh() : std::nullopt;
  if (loginRoute.empty() || (loginRoute == "/v1/login/platform" && !code)) {
    if (reply) reply(notSignedIn);
    return;
  }
  if (code) loginBody["serverAuthCode"] = *code;
  loginBody["createAccount"] = false;  // the account exists; a vanished one stays vanished
  Send(session, loginRoute, std::move(loginBody),
       [session, route, body = std::move(body), reply, notSignedIn](const BackendReply& login) mutable {
         if (!login.ok) {
           if (reply) reply(notSignedIn);
           return;
         }
         // The login's answer handler stored the new ticket before this callback ran, so Send
         // picks it up. The false makes a second 1100 go to the caller instead of starting another
         // round.
         Send(session, route, std::move(body), std::move(reply), false);
       },
       false);
}

}  // namespace engine
