/*
 * Makes random tokens and account ids and turns ids into text and back. The client holds
 * NewTicket's value, while sessions are stored and looked up under its TicketHash. AccountIdText
 * and ParseAccountId are inverses for positive ids.
 */
#include "server/core/Secrets.h"

#include <openssl/evp.h>

#include "platform/signin/ServerAuthCode.h"

namespace vorrel::server {

using engine::signin::HexText;
using engine::signin::RandomBytes;

std::string NewTicket() { return engine::signin::Base64UrlEncode(RandomBytes(32)); }

std::string TicketHash(const std::string& ticket) {
  // Fetched once: EVP_sha256() looks the algorithm up again on every call (a third of the hash's
  // cost, on every signed-in request).
  static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed fetch leaves the static null, and EVP_sha256() then serves instead.
  EVP_Digest(ticket.data(), ticket.size(), digest, &length, sha256 ? sha256 : EVP_sha256(), nullptr);
  return HexText(std::string(reinterpret_cast<char*>(digest), length));
}

int64_t NewAccountId() {
  std::string raw = RandomBytes(8);
  uint64_t v = 0;
  for (unsigned char c : raw) v = (v << 8) | c;
  // Clearing the top bit keeps the id positive as int64_t; 0 becomes 1 because the request log
  // takes 0 for no account.
  v &= 0x7fffffffffffffffULL;
  return v == 0 ? 1 : static_cast<int64_t>(v);
}

std::string AccountIdText(int64_t id) {
  std::string bytes(8, '\0');
  // Fills from the last byte back, so 255 gives 00000000000000FF.
  for (int i = 7; i >= 0; --i) {
    bytes[static_cast<size_t>(i)] = static_cast<char>(id & 0xff);
    id >>= 8;
  }
  return HexText(bytes, true);
}

std::optional<int64_t> ParseAccountId(const std::string& text) {
  if (text.size() != 16) return std::nullopt;
  uint64_t v = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return std::nullopt;
    v = (v << 4) | static_cast<uint64_t>(d);
  }
  // Refuses what NewAccountId cannot make: 0, and values over 63 bits, which would turn negative
  // in the cast.
  if (v == 0 || v > 0x7fffffffffffffffULL) return std::nullopt;
  return static_cast<int64_t>(v);
}

std::string RandomHexKey(size_t bytes) { return HexText(RandomBytes(bytes)); }

}  // namespace vorrel::server
