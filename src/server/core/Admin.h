#pragma once
// Operator commands that act on a data folder directly (vorrel-server populate / tournament /
// push).
#include <cstdint>
#include <optional>
#include <string>

#include "server/core/ServerCore.h"

namespace vorrel::server {

// The developer operation of the tournament: test accounts with custom ids "1" to "count", each
// with "TM" = index + 1000 in the current tournament, the starting data of a new account,
// avatar "0" and "Trophy" 0. Existing test accounts are reused.
void Populate(ServerCore& core, int64_t count);

struct CampaignRequest {
  std::string type;  // "reward" or "comeback"
  std::string message;
  int64_t coin = 0;
  int64_t version = 0;
  std::optional<std::string> to;  // account id text
};
// Queues a push campaign; returns the number of devices it will reach. Throws ServiceError on a
// bad request (unknown type, unknown account, message too long).
int64_t QueueCampaign(Storage& storage, int64_t now, const CampaignRequest& request, int64_t* campaignId = nullptr);

// The current "TM" version and when it ends (the next 00:00 UTC), as a running server sees them.
struct TournamentInfo {
  int64_t version = 0;
  int64_t endsAt = 0;
};
TournamentInfo CurrentTournament(Storage& storage, int64_t now);

// The record (base64, as kept) that proved an account's verified best of one tournament round;
// nothing when that round has no verified best (or its record was dropped with age).
std::optional<std::string> VerifiedRoundRecord(Storage& storage, int64_t accountId, int64_t version, int64_t round);

}  // namespace vorrel::server
