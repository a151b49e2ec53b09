#pragma once
// The request log's line, one for every request a front answers (the health check included):
// UTC time, method, path (at most 100 bytes, never a query), status, duration and account.
// Tickets, codes and bodies never go into it. Every HTTP front writes the same line.
#include <cstdint>
#include <string>

namespace vorrel::server {

std::string RequestLogLine(int64_t unixSeconds, const std::string& method, const std::string& path, int status,
                           double milliseconds, int64_t account);

}  // namespace vorrel::server
