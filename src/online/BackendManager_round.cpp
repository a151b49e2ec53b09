// Tournament rounds the server verifies: the ticket asked for when a round is set up (its seed
// is the round's random source) and the record sent with it when the round ends.
#include <charconv>

#include "online/BackendManager.h"
#include "online/ReplyCheck.h"
#include "platform/Log.h"
#include "platform/codec/Codec.h"

using engine::BackendReply;

namespace {

std::optional<uint64_t> SeedText(const nlohmann::json& body) {
  const std::optional<std::string> text = reply_check::String(body, "seed");
  // The largest 64-bit value, 18446744073709551615, has 20 digits, so longer text cannot be a
  // plain seed.
  if (!text || text->empty() || text->size() > 20) return std::nullopt;
  uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
  // The whole text must be digits that fit: "12a" stops before the end, and twenty nines overflow.
  // Both give no seed, never a partial one.
  if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return seed;
}

}  // namespace

void BackendManager::RequestRoundTicket(int round) {
  m_RoundTicket.reset();
  // Counted even when offline, so a reply still on its way for an earlier round is ignored. If
  // round 1 asked as 1 and round 2 as 2, the late first reply compares 1 with 2 and is dropped.
  const uint64_t ask = ++m_TicketAsk;
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->Call("/v1/tournament/ticket", {{"round", round}}, Answer([this, ask, round](const BackendReply& reply) {
    if (ask != m_TicketAsk) return;  // a later round asked since
    if (!reply.ok) {
      engine::Log::Write("BackendManager: no round ticket (" + std::to_string(reply.errorCode) +
                         "); the round plays unverified");
      return;
    }
    const std::optional<std::string> id = reply_check::String(reply.body, "ticket");
    const std::optional<uint64_t> seed = SeedText(reply.body);
    const std::optional<int> version = reply_check::Int(reply.body, "version");
    // A reply without "round" fails here too, since an empty optional never equals a number.
    if (!id || id->empty() || id->size() > 256 || !seed || !version || reply_check::Int(reply.body, "round") != round) {
      engine::Log::Write("BackendManager: a round ticket that does not fit; the round plays unverified");
      return;
    }
    m_RoundTicket = RoundTicket{*id, *seed, round, *version};
  }));
}

// Hands a ticket out once. A request for another round gets nothing and leaves the stored ticket
// in place.
std::optional<BackendManager::RoundTicket> BackendManager::TakeRoundTicket(int round) {
  if (!m_RoundTicket || m_RoundTicket->round != round) return std::nullopt;
  std::optional<RoundTicket> ticket = std::move(m_RoundTicket);
  // A moved-from optional still counts as holding a value, so without this reset a second call
  // would return an emptied ticket.
  m_RoundTicket.reset();
  return ticket;
}

void BackendManager::SubmitRound(const RoundRecord& record, std::function<void(const BackendReply&)> done) {
  if (loginState == LoginStates::OffLine || !backend || record.ticket.empty()) {
    // Here `done` runs before SubmitRound returns; otherwise it runs with the reply, whether that
    // is a success or a failure.
    if (done) done(BackendReply{false, BackendReply::kNoAnswer, "offline", nlohmann::json::object()});
    return;
  }
  const std::string bytes = EncodeRoundRecord(record);
  // The encoded record is raw bytes, which a JSON string cannot carry as they are, hence Base64.
  const std::string text = engine::codec::Base64Encode(engine::codec::Bytes(bytes.begin(), bytes.end()));
  backend->Call("/v1/tournament/submit", {{"ticket", record.ticket}, {"record", text}},
                Answer([done = std::move(done), round = record.round](const BackendReply& reply) {
                  if (!reply.ok)
                    engine::Log::Write("BackendManager: round " + std::to_string(round) + " not verified (" +
                                       std::to_string(reply.errorCode) + ")");
                  if (done) done(reply);
                }));
}
