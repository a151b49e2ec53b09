/*
 * Serves GET and HEAD requests for files under one root folder, which the constructor resolves to
 * its canonical path. Serve turns the request path into a relative name with SafeRelative, then
 * lets Resolve follow symbolic links and check that the result is still a regular file under the
 * root. Both report a refusal as an empty string, which Serve answers with a 404. When the caller
 * accepts gzip and a ".gz" twin resolves too, the twin's bytes are sent under the plain name's
 * content type. The tag is compared before the file is opened, so a match costs no read.
 */
#include "server/core/StaticSite.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorrel::server {

namespace {

// -1 marks a character that is not a hex digit; Decode then leaves the percent sign as it stands.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decodes repeatedly until nothing changes, so that a front which decoded once and one
// which did not both arrive at the same name, and "%252e%252e" cannot hide a "..".
std::string Decode(std::string s) {
  // "%252e" becomes "%2e" in the first round and "." in the second; the third changes nothing and
  // ends the loop. The limit of four bounds the work on deeply nested encodings.
  for (int round = 0; round < 4; ++round) {
    std::string out;
    out.reserve(s.size());
    bool changed = false;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
        out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
        i += 2;
        changed = true;
      } else {
        out += s[i];
      }
    }
    s = std::move(out);
    if (!changed) break;
  }
  return s;
}

// The path below the root, without its leading slash; empty when it names something we never
// serve: a "." or ".." segment, an empty segment, a backslash or a control character.
std::string SafeRelative(const std::string& target) {
  // The query is cut before decoding, so an encoded "%3F" stays part of the name: "/a%3Fb?x=1"
  // gives "/a?b".
  std::string path = target.substr(0, target.find('?'));
  path = Decode(path);
  if (path.empty() || path[0] != '/') return "";
  if (path == "/") return "vorrel.html";
  std::string relative = path.substr(1);
  size_t start = 0;
  // The bound is inclusive so that a trailing slash is seen as an empty last segment: for "a/" the
  // second pass starts at 2, the size, and refuses the name.
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    std::string segment = relative.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return "";
    start = end + 1;
  }
  // Read as unsigned, the bytes of UTF-8 names are above 0x7f rather than negative, so they pass.
  // A NUL must stop here, since c_str() would end the name at it.
  for (unsigned char c : relative)
    if (c < 0x20 || c == 0x7f || c == '\\') return "";
  return relative;
}

bool Accepts(const std::string& acceptEncoding, const std::string& coding) {
  std::stringstream list(acceptEncoding);
  std::string item;
  while (std::getline(list, item, ',')) {
    size_t b = item.find_first_not_of(" \t");
    if (b == std::string::npos) continue;
    // Without a blank or semicolon after the name the count is huge, and substr stops at the end
    // of the item.
    std::string name = item.substr(b, item.find_first_of(" \t;", b) - b);
    if (name != coding) continue;
    // "gzip;q=0" refuses it.
    size_t q = item.find("q=");
    return q == std::string::npos || std::strtod(item.c_str() + q + 2, nullptr) > 0;
  }
  return false;
}

Reply TextReply(int status, const std::string& text) {
  Reply r;
  r.status = status;
  r.raw = text + "\n";
  r.contentType = "text/plain; charset=utf-8";
  return r;
}

}  // namespace

std::string ContentTypeOf(const std::string& name) {
  static const std::pair<const char*, const char*> types[] = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"}, {".wasm", "application/wasm"},
      {".css", "text/css; charset=utf-8"}, {".json", "application/json"},
      {".webmanifest", "application/manifest+json"}, {".png", "image/png"},
      {".svg", "image/svg+xml"}, {".ico", "image/x-icon"}, {".ttf", "font/ttf"},
      {".wav", "audio/wav"}, {".txt", "text/plain; charset=utf-8"}, {".data", "application/octet-stream"},
  };
  // The extension is compared with case, and a name that matches none is sent as plain bytes.
  for (const auto& [ext, type] : types) {
    std::string e = ext;
    if (name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) return type;
  }
  return "application/octet-stream";
}

StaticSite::StaticSite(const std::string& root) {
  char* real = realpath(root.c_str(), nullptr);
  struct stat st {};
  if (!real || stat(real, &st) != 0 || !S_ISDIR(st.st_mode)) {
    // realpath allocates its result, so each way out has to free it; freeing null does nothing.
    std::free(real);
    throw std::runtime_error("the web folder " + root + " is not a folder");
  }
  m_Root = real;
  std::free(real);
  if (m_Root.size() > 1 && m_Root.back() == '/') m_Root.pop_back();
}

std::string StaticSite::Resolve(const std::string& relative) const {
  std::string joined = m_Root + "/" + relative;
  char* real = realpath(joined.c_str(), nullptr);
  if (!real) return "";
  std::string path = real;
  std::free(real);
  struct stat st {};
  // The slash belongs to the comparison: with the root "/srv/web", a link to "/srv/web-old/a.js"
  // would otherwise pass as inside.
  if (path.compare(0, m_Root.size() + 1, m_Root + "/") != 0) return "";
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  return path;
}

Reply StaticSite::Serve(const StaticRequest& request) const {
  if (request.method != "GET" && request.method != "HEAD") {
    Reply r = TextReply(405, "method not allowed");
    r.headers.emplace_back("Allow", "GET, HEAD");
    return r;
  }
  std::string relative = SafeRelative(request.path);
  std::string file = relative.empty() ? "" : Resolve(relative);
  if (file.empty()) return TextReply(404, "not found");

  std::string sent = file;
  bool gzipped = false;
  if (Accepts(request.acceptEncoding, "gzip")) {
    // The twin goes through the same check as the file itself. It is looked for only once the
    // plain file was found, so a ".gz" alone is not served under the plain name.
    std::string twin = Resolve(relative + ".gz");
    if (!twin.empty()) {
      sent = twin;
      gzipped = true;
    }
  }
  struct stat st {};
  if (stat(sent.c_str(), &st) != 0) return TextReply(404, "not found");
  // The names of a build do not change between builds: every use revalidates, and the tag
  // (size and modification time of what is sent) makes that a 304 without a body.
  std::string etag = "\"" + std::to_string(static_cast<long long>(st.st_size)) + "-" +
                     std::to_string(static_cast<long long>(st.st_mtime)) + (gzipped ? "-gz" : "") + "\"";

  Reply r;
  r.contentType = ContentTypeOf(relative);
  r.headers.emplace_back("Cache-Control", "no-cache");
  // A gzip twin of 1200 bytes modified at 1700000000 gets "1200-1700000000-gz", quotes included.
  r.headers.emplace_back("ETag", etag);
  // The same address has two possible bodies, so caches must keep them apart by the caller's
  // Accept-Encoding.
  r.headers.emplace_back("Vary", "Accept-Encoding");
  r.headers.emplace_back("X-Content-Type-Options", "nosniff");
  // The page's threads share its memory, which browsers allow only to an isolated page.
  r.headers.emplace_back("Cross-Origin-Opener-Policy", "same-origin");
  r.headers.emplace_back("Cross-Origin-Embedder-Policy", "require-corp");
  if (gzipped) r.headers.emplace_back("Content-Encoding", "gzip");
  // The header may list several tags or prefix one with W/; searching for the quoted tag finds it
  // in either form.
  if (!request.ifNoneMatch.empty() && request.ifNoneMatch.find(etag) != std::string::npos) {
    r.status = 304;
    // An empty `raw`, unlike an unset one, marks the reply as not JSON.
    r.raw = std::string();
    return r;
  }
  std::ifstream in(sent, std::ios::binary);
  std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened sets the fail bit without end-of-file and is answered as missing.
  if (!in.good() && !in.eof()) return TextReply(404, "not found");
  r.status = 200;
  // Taken before the body is moved away below; HEAD reads the file as well, so that it reports the
  // length GET would send.
  r.contentLength = body.size();
  r.raw = request.method == "HEAD" ? std::string() : std::move(body);
  return r;
}

}  // namespace vorrel::server
