/*
 * Passes each HttpFront call straight on to the Front it creates and owns.
 */
#include "server/http/HttpFront.h"

#include "server/http/Front.h"

namespace vorrel::server {

bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "::1" || host == "localhost" || host.rfind("127.", 0) == 0 ||
         host.rfind("::ffff:127.", 0) == 0;
}

HttpFront::HttpFront(ServerCore& core, HttpOptions options)
    : m_Front(std::make_unique<http::Front>(core, std::move(options))) {}

// Defined here, where Front is a complete type: unique_ptr cannot delete a class that is only
// forward-declared, as in the header.
HttpFront::~HttpFront() = default;

int HttpFront::Bind() { return m_Front->Bind(); }

void HttpFront::Run() { m_Front->Run(); }

void HttpFront::Stop() { m_Front->Stop(); }

}  // namespace vorrel::server
