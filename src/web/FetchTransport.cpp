/*
 * Posts JSON with the browser's fetch and passes status and reply to the caller's callback. Post
 * puts what the request needs in a heap Call, which travels through the fetch's userData; Finish,
 * the handler for both success and failure, takes it back, runs the callback and frees it.
 */
#include "web/FetchTransport.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

namespace web {

namespace {

// What one request keeps alive until the browser answers: the body and headers fetch reads
// from while it sends, and the callback.
struct Call {
  std::string body, ticket;
  engine::BackendTransport::Done done;
};

void Finish(emscripten_fetch_t* fetch) {
  std::unique_ptr<Call> call(static_cast<Call*>(fetch->userData));
  const int status = fetch->status;  // 0 when nothing came back
  // The explicit length keeps zero bytes in the reply; no data gives an empty string.
  std::string reply(fetch->data ? fetch->data : "", fetch->data ? static_cast<size_t>(fetch->numBytes) : 0);
  // Closing frees the fetch and its data, so status and reply are copied out first.
  emscripten_fetch_close(fetch);
  call->done(status, std::move(reply));
}

}  // namespace

FetchTransport::FetchTransport(std::string origin, int timeoutMs) : m_Origin(std::move(origin)), m_TimeoutMs(timeoutMs) {}

void FetchTransport::Post(const std::string& route, std::string body, std::string ticket, Done done) {
  auto* call = new Call{std::move(body), std::move(ticket), std::move(done)};
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "POST");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned>(m_TimeoutMs);
  // Points into the Call, as `body` was moved from and ends with this function while the send goes
  // on.
  attr.requestData = call->body.data();
  attr.requestDataSize = call->body.size();
  static const char* const kPlain[] = {"Content-Type", "application/json", nullptr};
  const char* withTicket[] = {"Content-Type", "application/json", "X-Session-Ticket", call->ticket.c_str(), nullptr};
  attr.requestHeaders = call->ticket.empty() ? kPlain : withTicket;
  attr.userData = call;
  attr.onsuccess = Finish;
  attr.onerror = Finish;
  emscripten_fetch(&attr, (m_Origin + route).c_str());
}

}  // namespace web
