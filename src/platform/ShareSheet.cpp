/*
 * Keeps one process-wide record of the latest share request and a count, and passes each request
 * to the installed handler or the log.
 */
#include "platform/ShareSheet.h"

#include <utility>

#include "platform/Log.h"

namespace engine {
namespace {

struct SheetState {
  ShareSheet::Handler handler;
  std::optional<ShareContent> last;
  int count = 0;
};

SheetState& State() {
  static SheetState state;
  return state;
}

}  // namespace

void ShareSheet::Open(const ShareContent& content) {
  SheetState& state = State();
  // Recorded before the handler runs, so Last and OpenCount already include this request inside
  // it.
  state.last = content;
  ++state.count;
  if (state.handler) {
    state.handler(content);
  } else {
    Log::Write("ShareSheet: " + content.subject + (content.file.empty() ? "" : " with " + content.file.string()));
  }
}

void ShareSheet::SetHandler(Handler handler) { State().handler = std::move(handler); }

const std::optional<ShareContent>& ShareSheet::Last() { return State().last; }

int ShareSheet::OpenCount() { return State().count; }

// The handler stays installed.
void ShareSheet::Clear() {
  State().last.reset();
  State().count = 0;
}

}  // namespace engine
