/*
 * Turns a request-and-reply route of the backend into push messages. SetAutoInitEnabled obtains a
 * token and makes a poll due at once; Update then checks the conditions each time it runs and
 * calls Poll, whose reply goes message by message through Deliver. The token ties the steps
 * together: while it is empty nothing is asked, and a reply counts only if the token it was asked
 * with is still current.
 */
#include "platform/messaging/BackendPush.h"

#include <openssl/rand.h>

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/store/Files.h"

namespace engine {
namespace {

constexpr size_t kTokenBytes = 32;
constexpr size_t kMaxTokenFile = 512;

// High nibble first, so the byte 0x3f becomes "3f" and 32 bytes become the 64 characters IsToken
// asks for.
std::string Hex(const unsigned char* bytes, size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

bool IsToken(const std::string& text) {
  if (text.size() != 2 * kTokenBytes) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

void BackendPush::CheckAndFixDependencies(std::function<void(int status)> done) {
  if (done) done(backend ? kAvailable : kUnavailableOther);
}

void BackendPush::SetAutoInitEnabled(bool enabled) {
  m_AutoInit = enabled;
  if (!enabled) return;
  m_Token = LoadOrMakeToken();
  if (m_Token.empty()) return;
  // The poll starts right away: a campaign queued while the game was closed comes at once.
  m_NextPoll = scene().clock().time();
  // Reported on the main thread, as the real service reports it after it starts.
  const std::string token = m_Token;
  // The task holds its own copy of the token, but reads onTokenReceived only when it runs, so a
  // handler set in between is still called.
  if (auto queue = scene().queueHandle().lock())
    queue->Post([this, token] {
      if (onTokenReceived) onTokenReceived(token);
    });
}

// Automatic registration stays on, yet polling stops until SetAutoInitEnabled(true) makes another
// token.
void BackendPush::DeleteToken() {
  m_Token.clear();
  if (dataDir.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(dataDir / kTokenFile, ignored);
}

std::string BackendPush::LoadOrMakeToken() {
  if (!m_Token.empty()) return m_Token;
  if (!dataDir.empty()) {
    std::optional<std::string> stored = files::ReadText(dataDir / kTokenFile, kMaxTokenFile);
    if (stored && IsToken(*stored)) return *stored;
    if (stored) Log::Write("push: the stored device token is malformed; a new one is made");
  }
  unsigned char raw[kTokenBytes];
  if (RAND_bytes(raw, static_cast<int>(kTokenBytes)) != 1) {
    Log::Write("push: no random source for a device token");
    return {};
  }
  std::string token = Hex(raw, kTokenBytes);
  if (!dataDir.empty()) files::WriteDurably(dataDir / kTokenFile, token);
  return token;
}

void BackendPush::Update() {
  if (!backend || !m_AutoInit || m_Token.empty() || m_InFlight) return;
  // m_NextPoll stays put while ready() is false, so an overdue poll goes out on the first Update
  // after sign-in.
  if (scene().clock().time() < m_NextPoll || (ready && !ready())) return;
  Poll();
}

void BackendPush::Poll() {
  m_InFlight = true;
  ++m_Polls;
  // Counted from the sending: a poll at 12 s allows the next at 17 s, but if its reply comes at 20
  // s, m_InFlight holds the next one back until then.
  m_NextPoll = scene().clock().time() + kPollSeconds;
  const std::string asked = m_Token;
  backend->Call("/v1/push/poll", {{"deviceToken", asked}},
                OnMainThread(scene().queueHandle(), [this, asked](const BackendReply& reply) {
                  // Cleared before any early return, or one failed reply would end polling for
                  // good.
                  m_InFlight = false;
                  // A token deleted meanwhile takes no message meant for it.
                  if (!reply.ok || asked != m_Token) return;
                  const auto messages = reply.body.find("messages");
                  if (messages == reply.body.end() || !messages->is_array()) return;
                  for (const auto& m : *messages) {
                    if (!m.is_object()) continue;
                    PushData data;
                    // Only text values are kept: {"title": "Hi", "badge": 3} is delivered with
                    // title alone.
                    for (const auto& [key, value] : m.items())
                      if (value.is_string()) data[key] = value.get<std::string>();
                    Deliver(data);
                  }
                }));
}

void BackendPush::Deliver(const PushData& data) {
  if (onMessageReceived) onMessageReceived(data);
}

}  // namespace engine
