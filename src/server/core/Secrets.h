#pragma once
// Session tickets and account ids. A ticket is 256 random bits; only its SHA-256 is stored.
#include <cstdint>
#include <optional>
#include <string>

namespace vorrel::server {

std::string NewTicket();                            // base64url, 43 characters
std::string TicketHash(const std::string& ticket);  // SHA-256, lower-case hex
int64_t NewAccountId();                             // random, positive, 63 bits
std::string AccountIdText(int64_t id);              // 16 upper-case hex digits
std::optional<int64_t> ParseAccountId(const std::string& text);
std::string RandomHexKey(size_t bytes);

}  // namespace vorrel::server
