// Tournament rounds the service replays before they count. A round ticket names a seed, the
// round and the tournament version, for one account, and takes one submission; the submitted
// record is replayed by the round checker (in the bounded replay pool, with its CPU-time limit)
// and must fit the ticket and replay to its claimed score. The verified best of each round is
// kept, and a "TM" total is taken only up to their sum.
#include <iostream>

#include "platform/codec/Codec.h"
#include "server/core/Errors.h"
#include "server/core/Secrets.h"
#include "server/core/ServerCore.h"

namespace vorrel::server {

namespace {

uint64_t NewSeed() {
  const std::string hex = RandomHexKey(8);
  return std::stoull(hex, nullptr, 16);
}

void Refuse(ErrorCode code, const std::string& message, int64_t account) {
  std::cerr << "vorrel-server: round of " << AccountIdText(account) << " refused (" << static_cast<int>(code)
            << "): " << message << "\n";
  throw ServiceError(code, message);
}

}  // namespace

void ServerCore::SetRoundChecker(RoundChecker* checker) {
  m_Checker = checker;
  m_Replays = checker ? std::make_unique<ReplayPool>(m_Settings.replayWorkers, m_Settings.replayQueue,
                                                     m_Settings.replayAccountQueue)
                      : nullptr;
}

Json ServerCore::RoundTicket(const Json& body, const Caller* caller, const RequestContext&) {
  const int64_t round = RequireInt(body, "round", 1, 3);
  const int64_t now = m_Clock.Now();
  auto tx = m_Storage->Begin(true);
  RoundTicketRow ticket{RandomHexKey(16), caller->account, round, AgreeVersion(*tx), NewSeed(),
                        now + m_Settings.roundTicketSeconds, std::nullopt};
  tx->InsertRoundTicket(ticket);
  // Records of tournaments that ended are kept for the set time.
  tx->DeleteOldRounds(ticket.version, now - m_Settings.recordKeepSeconds, now);
  tx->Commit();
  // The seed as text: a JSON number would lose its upper bits in many readers.
  return {{"ticket", ticket.id},     {"seed", std::to_string(ticket.seed)}, {"round", round},
          {"version", ticket.version}, {"expiresAt", ticket.expiresAt}};
}

RoundVerdict ServerCore::ReplayRecord(int64_t account, const std::string& record) {
  if (!m_Checker || !m_Replays) throw ServiceError(ErrorCode::Internal, "this server replays no rounds");
  RoundChecker* checker = m_Checker;
  const double cpu = m_Settings.replayCpuSeconds;
  std::optional<RoundVerdict> verdict = m_Replays->Run(account, [checker, &record, cpu] { return checker->Check(record, cpu); });
  if (!verdict)
    throw ServiceError(ErrorCode::ReplayBusy,
                       "every replay worker is busy, or this account's rounds already wait for one; submit again shortly");
  return *verdict;
}

namespace {

Json VerdictReply(int64_t score, int64_t best, int64_t sum, const RoundTicketRow& ticket) {
  return {{"score", score}, {"best", best}, {"verifiedSum", sum}, {"round", ticket.round}, {"version", ticket.version}};
}

}  // namespace

std::optional<Json> ServerCore::AnswerAgain(StorageTransaction& tx, const RoundTicketRow& ticket,
                                            const std::string& record) {
  const std::optional<RoundBestRow> best = tx.FindRoundBest(ticket.accountId, ticket.version, ticket.round);
  if (!best || best->record != record) return std::nullopt;
  return VerdictReply(best->score, best->score, tx.VerifiedRoundSum(ticket.accountId, ticket.version), ticket);
}

Json ServerCore::SubmitRound(const Json& body, const Caller* caller, const RequestContext&) {
  const std::string id = RequireString(body, "ticket");
  const std::string text = RequireString(body, "record");
  const int64_t account = caller->account;
  const int64_t now = m_Clock.Now();
  // The ticket's one submission is taken first, in its own write: a refused record uses it up.
  RoundTicketRow ticket;
  {
    auto tx = m_Storage->Begin(true);
    const std::optional<RoundTicketRow> found = tx->FindRoundTicket(id);
    if (!found || found->expiresAt <= now) Refuse(ErrorCode::RoundTicketUnknown, "no such round ticket, or it expired", account);
    if (found->accountId != account) Refuse(ErrorCode::RoundTicketNotYours, "the round ticket is another player's", account);
    if (found->version != AgreeVersion(*tx))
      Refuse(ErrorCode::StaleTournamentVersion,
             "the round ticket is for tournament version " + std::to_string(found->version) + ", not the current one",
             account);
    if (!tx->UseRoundTicket(id, now)) {
      // The same record again, kept as the round's best: its first answer was lost on the way
      // (a time-out, an app closed before the reply), so the device is told that verdict again.
      // Any other record on a used ticket is refused.
      if (std::optional<Json> again = AnswerAgain(*tx, *found, text)) return *again;
      Refuse(ErrorCode::RoundTicketUsed, "the round ticket has been submitted", account);
    }
    tx->Commit();
    ticket = *found;
  }
  if (text.size() > (m_Settings.maxRecordBytes + 2) / 3 * 4)
    Refuse(ErrorCode::RoundRecordInvalid, "the record is over " + std::to_string(m_Settings.maxRecordBytes) + " bytes",
           account);
  const std::optional<engine::codec::Bytes> bytes = engine::codec::Base64Decode(text);
  if (!bytes) Refuse(ErrorCode::RoundRecordInvalid, "the record is not base64", account);
  const RoundVerdict v = ReplayRecord(account, engine::codec::ToString(*bytes));
  if (v.outcome == RoundVerdict::Outcome::Malformed)
    Refuse(ErrorCode::RoundRecordInvalid, "not a round record: " + v.message, account);
  // What the record names comes before what its replay came to: on another seed it replays to
  // another round altogether.
  if (v.ticket != ticket.id || v.seed != ticket.seed || v.round != ticket.round || v.version != ticket.version)
    Refuse(ErrorCode::RoundRecordInvalid, "the record names another ticket, seed, round or version", account);
  if (v.outcome == RoundVerdict::Outcome::OverLength || v.endTick > kMaxRoundTicks ||
      v.claimedClockTicks > kRoundClockTicks)
    Refuse(ErrorCode::RoundRecordTooLong,
           "the record claims " + std::to_string(v.claimedClockTicks) + " frames of round time and " +
               std::to_string(v.endTick) + " frames in all: longer than a round",
           account);
  if (v.outcome == RoundVerdict::Outcome::OverLimit) Refuse(ErrorCode::ReplayOverLimit, v.message, account);
  if (v.outcome == RoundVerdict::Outcome::TooLong)
    Refuse(ErrorCode::RoundNotReplayed, "the replayed round ended before the record: " + v.message, account);
  if (!v.matches) Refuse(ErrorCode::RoundNotReplayed, "the record does not replay to its claims: " + v.message, account);
  auto tx = m_Storage->Begin(true);
  const std::optional<RoundBestRow> old = tx->FindRoundBest(account, ticket.version, ticket.round);
  int64_t best = old ? old->score : 0;
  if (!old || v.score > old->score) {
    tx->PutRoundBest({account, ticket.version, ticket.round, v.score, text, now});
    best = v.score;
  }
  const int64_t sum = tx->VerifiedRoundSum(account, ticket.version);
  tx->Commit();
  return VerdictReply(v.score, best, sum, ticket);
}

void ServerCore::CheckTmVerified(StorageTransaction& tx, int64_t account, const Json& list) {
  if (!m_Settings.verifiedTm || !list.is_array()) return;
  for (const Json& item : list) {
    if (!item.is_object() || item.value("name", "") != "TM") continue;
    const auto value = item.find("value");
    const auto version = item.find("version");
    if (value == item.end() || !value->is_number_integer() || version == item.end() || !version->is_number_integer())
      continue;  // WriteStatistics refuses it
    const int64_t sum = tx.VerifiedRoundSum(account, version->get<int64_t>());
    if (value->get<int64_t>() > sum) {
      std::cerr << "vorrel-server: \"TM\" " << value->get<int64_t>() << " of " << AccountIdText(account)
                << " refused: its verified rounds sum to " << sum << "\n";
      throw ServiceError(ErrorCode::TmAboveVerified, "\"TM\" " + std::to_string(value->get<int64_t>()) +
                                                         " is above the verified rounds' sum " + std::to_string(sum));
    }
  }
}

}  // namespace vorrel::server
