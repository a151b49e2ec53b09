/*
 * Maps each service error code to the HTTP status of its answer; several codes share a status, so
 * the status alone does not identify the error.
 */
#include "server/core/Errors.h"

namespace vorrel::server {

int HttpStatusOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::AccountNotFound:
    case ErrorCode::UnknownRoute: return 404;
    case ErrorCode::PlatformAccountTaken:
    case ErrorCode::AccountAlreadyLinked:
    case ErrorCode::StaleTournamentVersion:
    case ErrorCode::RoundTicketUsed: return 409;
    case ErrorCode::RoundTicketNotYours: return 403;
    case ErrorCode::ReplayBusy: return 503;
    case ErrorCode::AccountDeleted: return 410;
    case ErrorCode::NotSignedIn:
    case ErrorCode::InvalidSignInCode: return 401;
    case ErrorCode::NotAllowed: return 403;
    case ErrorCode::BodyTooLarge: return 413;
    case ErrorCode::TooManyRequests: return 429;
    case ErrorCode::EncodedBody: return 415;
    case ErrorCode::Internal: return 500;
    case ErrorCode::RanksUnavailable: return 503;
    // BadRequest, InvalidDisplayName and the RoundRecord codes land here, as does a new code until
    // it gets its own case.
    default: return 400;
  }
}

}  // namespace vorrel::server
