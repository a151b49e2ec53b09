/*
 * Turns raw bytes into a Request whose views point into the caller's buffer; path escapes are
 * decoded in a separate step. Parse works in two stages: it finds the blank line and has
 * ParseHeaders read the lines before it, then on later calls only compares the byte count with the
 * declared length. The views are not rebuilt in that second stage, so the bytes must stay at the
 * same address meanwhile. Reset comes before the next request.
 */
#include "server/http/RequestParser.h"

#include <cstring>

namespace vorrel::server::http {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Control characters, spaces, separators and bytes above 126 are refused. The c <= ' ' test comes
// first because strchr would also match a zero byte, at the end of its list.
bool IsToken(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c <= ' ' || c >= 127 || std::strchr("()<>@,;:\\\"/[]?={}", c)) return false;
  return true;
}

// A comma-separated header value names `word` (Connection: keep-alive, Upgrade).
bool Names(std::string_view value, std::string_view word) {
  while (!value.empty()) {
    size_t comma = value.find(',');
    if (EqualsNoCase(Trim(value.substr(0, comma)), word)) return true;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void RequestParser::Reset() {
  // m_Searched must go back to 0 as well: with the old value, the next search could start past the
  // end of the new request's headers.
  m_Request = Request{};
  m_HeaderBytes = 0;
  m_Searched = 0;
}

ParseResult RequestParser::Parse(std::string_view data) {
  if (m_HeaderBytes == 0) {
    // Blank lines before a request are allowed (RFC 9112 2.2).
    size_t from = m_Searched < 3 ? 0 : m_Searched - 3;
    // Steps back three bytes, as the four-byte ending may be split between two reads: with 100
    // bytes searched, the next search starts at 97.
    const void* end = memmem(data.data() + from, data.size() - from, "\r\n\r\n", 4);
    if (!end) {
      m_Searched = data.size();
      return data.size() > kMaxHeaderBytes ? ParseResult::HeadersTooLarge : ParseResult::Incomplete;
    }
    size_t headerBytes = static_cast<size_t>(static_cast<const char*>(end) - data.data()) + 4;
    if (headerBytes > kMaxHeaderBytes) return ParseResult::HeadersTooLarge;
    ParseResult r = ParseHeaders(data.substr(0, headerBytes - 2));
    if (r != ParseResult::Complete) return r;
    m_HeaderBytes = headerBytes;
  }
  // Without a length header contentLength is 0 and the request is complete at once. Bytes after
  // the body are left for the next request.
  if (data.size() < m_HeaderBytes + m_Request.contentLength) return ParseResult::HeadersReady;
  m_Request.body = data.substr(m_HeaderBytes, m_Request.contentLength);
  return ParseResult::Complete;
}

ParseResult RequestParser::ParseHeaders(std::string_view head) {
  while (head.size() >= 2 && head[0] == '\r' && head[1] == '\n') head.remove_prefix(2);
  size_t eol = head.find("\r\n");
  std::string_view line = head.substr(0, eol);
  head.remove_prefix(eol + 2);
  size_t sp1 = line.find(' ');
  size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
  if (sp2 == std::string_view::npos) return ParseResult::Bad;
  Request& r = m_Request;
  r.method = line.substr(0, sp1);
  r.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  std::string_view version = line.substr(sp2 + 1);
  if (!IsToken(r.method) || r.target.empty() || r.target.find(' ') != std::string_view::npos) return ParseResult::Bad;
  if (version == "HTTP/1.0") r.http10 = true;
  else if (version != "HTTP/1.1") return ParseResult::Bad;
  r.keepAlive = !r.http10;
  r.path = r.target.substr(0, r.target.find('?'));
  // Tells a sent length of 0 from none at all: "0" followed by "5" must be refused like any two
  // different lengths.
  bool haveLength = false;
  while (!head.empty()) {
    eol = head.find("\r\n");
    line = head.substr(0, eol);
    head.remove_prefix(eol == std::string_view::npos ? head.size() : eol + 2);
    size_t colon = line.find(':');
    // The name is not trimmed, so a space before the colon ("Host : x") or a continuation line
    // that starts with a space is refused.
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return ParseResult::Bad;
    std::string_view name = line.substr(0, colon), value = Trim(line.substr(colon + 1));
    if (EqualsNoCase(name, "content-length")) {
      // At most fifteen digits keep n, and its sum with the header size, far below the limit of a
      // 64-bit size_t.
      if (value.empty() || value.size() > 15) return ParseResult::Bad;
      size_t n = 0;
      for (char c : value) {
        if (c < '0' || c > '9') return ParseResult::Bad;
        n = n * 10 + static_cast<size_t>(c - '0');
      }
      if (haveLength && n != r.contentLength) return ParseResult::Bad;  // two lengths: request smuggling
      r.contentLength = n;
      haveLength = true;
    } else if (EqualsNoCase(name, "x-session-ticket")) {
      r.ticket = value;
    } else if (EqualsNoCase(name, "accept-encoding")) {
      r.acceptEncoding = value;
    } else if (EqualsNoCase(name, "if-none-match")) {
      r.ifNoneMatch = value;
    } else if (EqualsNoCase(name, "connection")) {
      // "close" is looked for first, so it wins when one value names both.
      if (Names(value, "close")) r.keepAlive = false;
      else if (Names(value, "keep-alive")) r.keepAlive = true;
    } else if (EqualsNoCase(name, "transfer-encoding")) {
      if (!EqualsNoCase(value, "identity")) return ParseResult::Chunked;
    } else if (EqualsNoCase(name, "content-encoding")) {
      // Repeated headers are one list: a coding other than identity in any of them is kept.
      if (r.contentEncoding.empty() || EqualsNoCase(Trim(r.contentEncoding), "identity")) r.contentEncoding = value;
    } else if (EqualsNoCase(name, "expect")) {
      r.expectContinue = EqualsNoCase(value, "100-continue");
    }
  }
  return ParseResult::Complete;
}

// Turns "%41" into 4 * 16 + 1 = 65, which is 'A'. Escapes are decoded once, so "%2541" gives
// "%41", and '+' stays as it is. On failure `out` holds the part decoded so far.
bool DecodePath(std::string_view path, std::string* out) {
  out->clear();
  out->reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '%') {
      out->push_back(path[i]);
      continue;
    }
    if (i + 2 >= path.size()) return false;
    int hi = HexDigit(path[i + 1]), lo = HexDigit(path[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out->push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

}  // namespace vorrel::server::http
