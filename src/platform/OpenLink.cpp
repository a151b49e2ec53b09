/*
 * Records each requested link, then passes it to the installed handler or, with none, writes it to
 * the log.
 */
#include "platform/OpenLink.h"

#include <utility>

#include "platform/Log.h"

namespace engine {
namespace {

OpenLink::Handler& CurrentHandler() {
  static OpenLink::Handler handler;
  return handler;
}

std::vector<std::string>& OpenedLinks() {
  static std::vector<std::string> links;
  return links;
}

}  // namespace

void OpenLink::Open(const std::string& url) {
  // Recorded before the handler runs, so a handler that reads Opened already finds this link last.
  OpenedLinks().push_back(url);
  if (CurrentHandler()) {
    CurrentHandler()(url);
  } else {
    Log::Write("OpenLink: " + url);
  }
}

void OpenLink::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

const std::vector<std::string>& OpenLink::Opened() { return OpenedLinks(); }

void OpenLink::Clear() { OpenedLinks().clear(); }

}  // namespace engine
