#pragma once
// What an operator can set. Defaults suit one game server on one machine.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vorrel::server {

struct ServerSettings {
  std::string titleId = "VORREL2048";    // the title id platform logins must name
  std::string platformKey;               // HMAC key shared with the devices' sign-in (required)
  int64_t ticketLifetimeSeconds = 86400;
  int64_t linkConflictWindowSeconds = 600;  // how long after a 1012 a guest may be deleted
  size_t maxBodyBytes = 64 * 1024;
  size_t maxDataKeys = 100;
  size_t maxKeyLength = 64;
  size_t maxValueLength = 10000;
  size_t maxTags = 20;
  double rateLimitPerSecond = 20;  // per account; 0 switches the limit off
  double rateLimitBurst = 60;
  // Logins (and so account creation) per client address, loopback included; 0 switches it off.
  // In-process calls carry no address and are not counted.
  double loginRatePerSecond = 5;
  double loginRateBurst = 30;
  bool testClock = false;
  // Tournament rounds replayed before they count (see core/Rounds.cpp): a "TM" total is taken
  // only up to the sum of the caller's verified round bests of its version (off: as sent).
  bool verifiedTm = true;
  int64_t roundTicketSeconds = 3600;       // a round ticket's lifetime
  size_t maxRecordBytes = 192 * 1024;      // a round record's size limit (decoded)
  double replayCpuSeconds = 2.0;           // CPU time one replay may use
  int replayWorkers = 2;                   // replays run at once
  int replayQueue = 32;                    // replays waiting for a worker; more are refused
  int replayAccountQueue = 3;              // of them one account's (it runs one replay at a time)
  int64_t recordKeepSeconds = 7 * 86400;   // round records of ended tournaments are kept this long
  bool cacheSessions = true;

  // The largest request of any route: a round submission carries its record in base64.
  size_t MaxRequestBytes() const {
    const size_t submission = (maxRecordBytes + 2) / 3 * 4 + 1024;
    return submission > maxBodyBytes ? submission : maxBodyBytes;
  }  // keep sessions in memory (one instance only: another cannot end them)  // accept /v1/test/clock (loopback servers only)
};

}  // namespace vorrel::server
