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
  bool testClock = false;
  bool cacheSessions = true;  // keep sessions in memory (one instance only: another cannot end them)  // accept /v1/test/clock (loopback servers only)
};

}  // namespace vorrel::server
