// Tournament rounds the server verifies: the ticket asked for when a round is set up (its seed
// is the round's random source), the record sent with it when the round ends, and the server's
// verdict, which is the round's truth on this device.
#include <charconv>

#include "online/BackendManager.h"
#include "online/BackendViews.h"
#include "online/ReplyCheck.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/codec/Codec.h"
#include "platform/store/PreferenceStore.h"

using engine::BackendReply;

namespace {

// Server answers after which a submission is sent again: nothing came back, the replay workers
// were all busy, too many requests, the shared boards briefly away.
bool WorthRetrying(int code) { return code == BackendReply::kNoAnswer || code == 1117 || code == 1107 || code == 1201; }

// Retryable codes are tested first, so one that still fails after the last try, such as 1117,
// shows as NoConnection. A code with no case of its own ends as NotVerified.
BackendManager::RoundOutcome OutcomeOf(int code) {
  using Outcome = BackendManager::RoundOutcome;
  if (WorthRetrying(code)) return Outcome::NoConnection;
  if (code == 1106) return Outcome::TournamentEnded;
  if (code == 1110) return Outcome::TicketExpired;
  if (code == 1114) return Outcome::TooLong;
  return Outcome::NotVerified;
}

// The seed arrives as decimal text. The largest uint64_t, 18446744073709551615, has 20 digits,
// hence the length limit; a larger 20-digit number makes from_chars report an error. The end check
// refuses trailing characters, so "12a" gives nothing rather than 12.
std::optional<uint64_t> SeedText(const nlohmann::json& body) {
  const std::optional<std::string> text = reply_check::String(body, "seed");
  if (!text || text->empty() || text->size() > 20) return std::nullopt;
  uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
  if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return seed;
}

// The submissions kept, oldest first, as stored: a list of {"ticket", "record" (base64), "round",
// "version"}. Entries that do not read so are dropped with a log line.
nlohmann::json ReadPending(engine::PreferenceStore& prefs) {
  nlohmann::json kept = nlohmann::json::array();
  const std::string text = prefs.GetString(BackendManager::kRoundPendingKey, "");
  if (text.empty()) return kept;
  // Parsing without exceptions turns broken text into a discarded value, which is not an array and
  // so takes the dropped path below.
  const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  bool dropped = !stored.is_array();
  if (stored.is_array())
    for (const nlohmann::json& e : stored) {
      const bool fits = e.is_object() && reply_check::String(e, "ticket") && reply_check::String(e, "record") &&
                        reply_check::Int(e, "round");
      if (fits) kept.push_back(e);
      dropped = dropped || !fits;
    }
  // The cleaned list is stored at once, so the same bad entry is not met and logged again on the
  // next read. This makes even a plain query such as HasPendingRound able to write to the store.
  if (dropped) {
    engine::Log::Write("BackendManager: a kept round submission is unreadable; it is dropped");
    if (kept.empty())
      prefs.DeleteKey(BackendManager::kRoundPendingKey);
    else
      prefs.SetString(BackendManager::kRoundPendingKey, kept.dump());
  }
  return kept;
}

void WritePending(engine::PreferenceStore& prefs, const nlohmann::json& kept) {
  if (kept.empty())
    prefs.DeleteKey(BackendManager::kRoundPendingKey);
  else
    prefs.SetString(BackendManager::kRoundPendingKey, kept.dump());
}

}  // namespace

void BackendManager::SetRoundOutcome(RoundOutcome outcome) { tournament.SetOutcome(outcome); }

// None and Counted give an empty key. The return after the switch covers a value outside the
// enumerators.
std::string BackendManager::RoundOutcomeKey(RoundOutcome outcome) {
  switch (outcome) {
    case RoundOutcome::None:
    case RoundOutcome::Counted: return "";
    case RoundOutcome::Checking: return "TmChecking";
    case RoundOutcome::Practice: return "TmPractice";
    case RoundOutcome::NoConnection: return "TmNoConnection";
    case RoundOutcome::TournamentEnded: return "TmEnded";
    case RoundOutcome::TicketExpired: return "TmExpired";
    case RoundOutcome::TooLong: return "TmTooLong";
    case RoundOutcome::NotVerified: return "TmNotVerified";
  }
  return "";
}

// Starts afresh for each round: the old ticket, a waiting retry and any reply still on its way all
// stop counting. The ask number goes up before the offline check, so this holds even when no new
// request is sent.
void BackendManager::RequestRoundTicket(int round) {
  m_RoundTicket.reset();
  CancelInvoke("RoundTicket");
  const uint64_t ask = ++m_TicketAsk;
  m_TicketAsking = false;
  if (loginState == LoginStates::OffLine || !backend) return;
  m_TicketAsking = true;
  AskRoundTicket(ask, round, 1);
}

// One numbered attempt; tries starts at 1, so an ask makes at most kTicketTries calls.
// m_TicketAsking stays true through the wait between attempts and turns false only when the ask is
// settled, by a reply or by giving up.
void BackendManager::AskRoundTicket(uint64_t ask, int round, int tries) {
  backend->Call("/v1/tournament/ticket", {{"round", round}}, Answer([this, ask, round, tries](const BackendReply& reply) {
    if (ask != m_TicketAsk) return;  // a later round asked since
    if (!reply.ok) {
      engine::Log::Write("BackendManager: no round ticket (" + std::to_string(reply.errorCode) + ")");
      if (tries < kTicketTries && loginState == LoginStates::OnLine && backend) {
        Invoke("RoundTicket", kTicketRetry, [this, ask, round, tries] {
          if (ask == m_TicketAsk) AskRoundTicket(ask, round, tries + 1);
        });
        return;
      }
      m_TicketAsking = false;
      return;
    }
    m_TicketAsking = false;
    const std::optional<std::string> id = reply_check::String(reply.body, "ticket");
    const std::optional<uint64_t> seed = SeedText(reply.body);
    const std::optional<int> version = reply_check::Int(reply.body, "version");
    // A reply without "round" is refused too, since an empty optional never equals a number.
    if (!id || id->empty() || id->size() > 256 || !seed || !version || reply_check::Int(reply.body, "round") != round) {
      engine::Log::Write("BackendManager: a round ticket that does not fit");
      return;
    }
    const int64_t expires = reply.body.value("expiresAt", int64_t{0});
    m_RoundTicket = RoundTicket{*id, *seed, round, *version, expires};
  }));
}

// Hands the ticket out once: a second call for the same round gets nothing. A ticket for another
// round is left where it is.
std::optional<BackendManager::RoundTicket> BackendManager::TakeRoundTicket(int round) {
  if (!m_RoundTicket || m_RoundTicket->round != round) return std::nullopt;
  std::optional<RoundTicket> ticket = std::move(m_RoundTicket);
  // Moving from an optional leaves it engaged with a moved-from value, so without the reset the
  // used ticket would still seem to be there.
  m_RoundTicket.reset();
  return ticket;
}

// Raising the ask number makes AskRoundTicket's callback ignore a reply that is still on its way.
void BackendManager::DropRoundTicket() {
  ++m_TicketAsk;
  m_TicketAsking = false;
  CancelInvoke("RoundTicket");
  m_RoundTicket.reset();
}

void BackendManager::SubmitRound(const RoundRecord& record) {
  if (record.ticket.empty()) {
    SetRoundOutcome(RoundOutcome::Practice);
    return;
  }
  if (!backend) {
    SetRoundOutcome(RoundOutcome::NoConnection);
    return;
  }
  const std::string bytes = EncodeRoundRecord(record);
  nlohmann::json kept = ReadPending(scene().prefs());
  kept.push_back({{"ticket", record.ticket},
                  {"record", engine::codec::Base64Encode(engine::codec::Bytes(bytes.begin(), bytes.end()))},
                  {"round", record.round},
                  {"version", record.tournamentVersion}});
  // The entry erased may be the one being sent. SubmitAnswered then finds another ticket at the
  // front and moves on to that.
  while (kept.size() > static_cast<size_t>(kMaxKeptRounds)) {
    engine::Log::Write("BackendManager: too many rounds kept unanswered; the oldest is dropped");
    kept.erase(kept.begin());
  }
  WritePending(scene().prefs(), kept);
  tournament.SetLatestTicket(record.ticket);
  // Set before sending, because SendPendingRound turns Checking into NoConnection when the player
  // is offline.
  SetRoundOutcome(RoundOutcome::Checking);
  // With a submission already under way the new one just waits in the stored list; SubmitAnswered
  // gets to it in turn.
  if (!m_Submitting) {
    m_SubmitTry = 0;
    SendPendingRound();
  }
}

bool BackendManager::HasPendingRound() { return !ReadPending(scene().prefs()).empty(); }

// m_Submitting also stays true while a retry is waiting, so a call during that wait does not send
// the same round twice.
void BackendManager::ResumePendingRound() {
  if (m_Submitting || !HasPendingRound()) return;
  m_SubmitTry = 0;
  SendPendingRound();
}

// The oldest kept submission goes first; each answered for good makes way for the next.
void BackendManager::SendPendingRound() {
  const nlohmann::json kept = ReadPending(scene().prefs());
  // Cleared before the early returns, so an empty list or a missing connection leaves the manager
  // free to start again later.
  m_Submitting = false;
  if (kept.empty()) return;
  if (loginState == LoginStates::OffLine || !backend) {
    // Kept: the next login sends it.
    if (roundOutcome == RoundOutcome::Checking) SetRoundOutcome(RoundOutcome::NoConnection);
    return;
  }
  m_Submitting = true;
  const std::string ticket = kept[0]["ticket"];
  backend->Call("/v1/tournament/submit", {{"ticket", ticket}, {"record", kept[0]["record"]}},
                Answer([this, ticket](const BackendReply& reply) { SubmitAnswered(ticket, reply); }));
}

void BackendManager::SubmitAnswered(const std::string& ticket, const BackendReply& reply) {
  // Read again rather than carried over from the send, since SubmitRound may have added or dropped
  // entries in the meantime.
  nlohmann::json kept = ReadPending(scene().prefs());
  if (kept.empty() || kept[0]["ticket"] != ticket) {  // no longer kept: nothing more to do for it
    SendPendingRound();
    return;
  }
  // The counter goes up only for a retryable failure. When the tries are used up, control falls
  // through: the entry leaves the list and RoundRefused reports it.
  if (!reply.ok && WorthRetrying(reply.errorCode) && ++m_SubmitTry < kSubmitTries) {
    float delay = kSubmitRetryFirst;
    // The wait doubles with each failure: kSubmitRetryFirst after the first, twice that after the
    // second, four times after the third, up to kSubmitRetryMost.
    for (int i = 1; i < m_SubmitTry && delay < kSubmitRetryMost; ++i) delay *= 2;
    if (delay > kSubmitRetryMost) delay = kSubmitRetryMost;
    engine::Log::Write("BackendManager: round not answered (" + std::to_string(reply.errorCode) + "); sent again in " +
                       std::to_string(static_cast<int>(delay)) + " s");
    Invoke("SubmitRound", delay, [this] { SendPendingRound(); });
    return;
  }
  kept.erase(kept.begin());
  WritePending(scene().prefs(), kept);
  // Answers to older rounds still update the bests but leave the shown outcome alone. While no
  // latest ticket is set, any answer may set it.
  const bool latest = ticket == latestTicket || latestTicket.empty();
  if (reply.ok)
    ApplyRoundVerdict(reply, latest);
  else
    RoundRefused(reply, latest);
  m_SubmitTry = 0;
  SendPendingRound();
}

void BackendManager::RoundRefused(const BackendReply& reply, bool latest) {
  engine::Log::Write("BackendManager: round not counted (" + std::to_string(reply.errorCode) + ")");
  if (latest) SetRoundOutcome(OutcomeOf(reply.errorCode));
}

// The verdict names its round and version; the round's best and the verified sum are the
// server's, so the round cells and the total sent are exactly what the server counts.
void BackendManager::ApplyRoundVerdict(const BackendReply& reply, bool latest) {
  const std::optional<int> round = reply_check::Int(reply.body, "round");
  const std::optional<int> version = reply_check::Int(reply.body, "version");
  const std::optional<int> best = reply_check::Int(reply.body, "best");
  const std::optional<int> sum = reply_check::Int(reply.body, "verifiedSum");
  // Everything is checked before anything is used, so a bad verdict changes no best, total or
  // version.
  if (!round || *round < 1 || *round > 3 || !version || *version < 0 || !best || *best < 0 || !sum || *sum < 0) {
    engine::Log::Write("BackendManager: a round verdict that does not fit");
    if (latest) SetRoundOutcome(RoundOutcome::NotVerified);
    return;
  }
  if (latest) SetRoundOutcome(RoundOutcome::Counted);
  // A late verdict of an ended tournament counts there only: the bests shown are the newer one's.
  if (*version < RoundsVersion()) return;
  // Must come before the new best is stored, or clearing the older tournament's cells would wipe
  // it as well.
  DropOlderRounds(*version);
  const Y2DataEncrypt& holder = *round == 1 ? round1 : *round == 2 ? round2 : round3;
  // Compared with the best held until now, ahead of SetRoundBest, so an unchanged best costs no
  // write.
  if (holder.GetInt() != *best) WriteTmKey(*round == 1 ? "Round1" : *round == 2 ? "Round2" : "Round3", *best, nullptr);
  tournament.SetRoundBest(*round, *best, *sum);
  SetRoundsVersion(*version);
  SetTmScore(*sum, *version);
}

// Clears the bests when they belong to an earlier tournament than the given one. Held 5 and given
// 6 clears; held 6 and given 6 does nothing; a held -1, no known version, counts as older.
void BackendManager::DropOlderRounds(int version) {
  const int held = RoundsVersion();
  if (held != -1 && held >= version) return;
  const Y2DataEncrypt* holders[] = {&round1, &round2, &round3};
  const char* keys[] = {"Round1", "Round2", "Round3"};
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    if (holders[i]->GetInt() == 0) continue;
    WriteTmKey(keys[i], 0, nullptr);
    any = true;
  }
  // With all three at zero there is nothing to clear, so only the version moves on.
  if (!any) {
    SetRoundsVersion(version);
    return;
  }
  engine::Log::Write("BackendManager: round bests of an ended tournament cleared");
  ClearRounds(version);
}

void BackendManager::SetRoundsVersion(int version) {
  tournament.SetRoundsVersion(version);
  StoreRoundsVersion();
}

void BackendManager::ClearRounds(int version) {
  tournament.ClearRounds(version);
  StoreRoundsVersion();
}

// Stored as account id, colon, version, so LoadRoundsVersion can tell whose bests they are. It
// reads roundsTmVersion, so the tournament must be given its new version first.
void BackendManager::StoreRoundsVersion() {
  const int version = roundsTmVersion;
  if (!m_BackendId.empty()) scene().prefs().SetString(kRoundVersionKey, m_BackendId + ":" + std::to_string(version));
}

// Bests read from another account's data have no version of ours: they fall back to TmVersion.
void BackendManager::LoadRoundsVersion() {
  // Set first, so each way out below leaves -1 unless a valid version for this account is read.
  tournament.SetRoundsVersion(-1);
  const std::string text = scene().prefs().GetString(kRoundVersionKey, "");
  // The last colon splits the text, so an id that itself holds colons still compares whole:
  // "a:b:7" gives "a:b" and 7.
  const size_t colon = text.rfind(':');
  if (m_BackendId.empty() || colon == std::string::npos || text.substr(0, colon) != m_BackendId) return;
  const std::string number = text.substr(colon + 1);
  int value = -1;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc() && end == number.data() + number.size() && value >= -1) tournament.SetRoundsVersion(value);
}
