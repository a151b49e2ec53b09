#pragma once
// The service's error codes. Every refused request answers {"error": code, "message": text};
// the game relies on 1001, 1012 and 1322 by number.
#include <stdexcept>
#include <string>

namespace vorrel::server {

enum class ErrorCode : int {
  BadRequest = 1000,             // malformed JSON, a missing member or one of the wrong type
  AccountNotFound = 1001,        // no account has this custom id and creation was not asked
  PlatformAccountTaken = 1012,   // the platform account already belongs to another account
  AccountAlreadyLinked = 1013,   // this account is already linked to another platform account
  AccountDeleted = 1322,         // the account was deleted
  NotSignedIn = 1100,            // no ticket, an unknown one or an expired one
  InvalidSignInCode = 1101,      // forged, expired, reused or for another title
  NotAllowed = 1102,             // an access right the caller does not have
  InvalidDisplayName = 1103,     // outside the display-name rule
  DataLimit = 1104,              // key count, key length or value length over its limit
  BodyTooLarge = 1105,           // request body over the size limit
  StaleTournamentVersion = 1106, // a "TM" write for a version that is not the current one
  TooManyRequests = 1107,        // the account's rate limit, or for logins the client address's
  UnknownRoute = 1108,
  // Tournament rounds the server replays.
  RoundTicketUnknown = 1110,     // no such round ticket, or it has expired
  RoundTicketNotYours = 1111,    // the ticket was issued to another account
  RoundTicketUsed = 1112,        // the ticket's one submission has been made
  RoundRecordInvalid = 1113,     // not a record, too large, or it names another seed, round or version
  RoundRecordTooLong = 1114,     // the record goes on past the round (its clock, its end, the frame limit)
  RoundNotReplayed = 1115,       // the record does not replay to its claimed score and end
  TmAboveVerified = 1116,        // a "TM" total above the sum of the verified round bests
  ReplayBusy = 1117,             // every replay worker busy and the queue full: try again later
  ReplayOverLimit = 1118,        // the replay went over its CPU time (or its worker failed)
  EncodedBody = 1119,            // a request body with a Content-Encoding (only plain bodies are read)
  UnknownScript = 1109,
  Internal = 1200,
  RanksUnavailable = 1201,       // the shared leaderboards are being rebuilt or cannot be reached
};

int HttpStatusOf(ErrorCode code);

class ServiceError : public std::runtime_error {
 public:
  ServiceError(ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}
  ErrorCode code;
};

}  // namespace vorrel::server
