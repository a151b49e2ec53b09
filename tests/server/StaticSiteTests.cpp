// The web page's files served beside the routes: types, the gzip twin, revalidation, and every
// way out of the folder refused as a missing file.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "server/ServerProcess.h"
#include "server/core/StaticSite.h"

using namespace servertest;
using vorrel::server::StaticRequest;
using vorrel::server::StaticSite;
namespace fs = std::filesystem;

namespace {

// A built page in a temporary folder, a secret beside it and a symbolic link pointing at it.
struct SiteFolder {
  // Only `web` is given to the site; `top` holds what must stay out of reach.
  fs::path top, web;
  SiteFolder() {
    std::string pattern = (fs::temp_directory_path() / "vorrel-site-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    top = pattern;
    web = top / "web";
    fs::create_directories(web / "assets");
    Write(web / "vorrel.html", "<!doctype html><title>page</title>");
    Write(web / "vorrel.js", "console.log('plain');");
    // The twin's text differs from the plain file's, so a body shows which of the two was sent.
    Write(web / "vorrel.js.gz", "GZIPPED-BYTES");
    // The length is given because the literal starts with a zero byte; without it the string would
    // be empty.
    Write(web / "vorrel.wasm", std::string("\0asm\1\0\0\0", 8));
    Write(web / "assets" / "a b.png", "png");
    Write(top / "secret.txt", "outside");
    // Both links have harmless names inside the folder, so a check of the path's text alone would
    // let them through.
    fs::create_symlink(top / "secret.txt", web / "leak.txt");
    fs::create_symlink(top, web / "up");
  }
  ~SiteFolder() {
    std::error_code ec;
    // remove_all() deletes a symbolic link itself without following it, so the link back to `top`
    // causes no loop.
    fs::remove_all(top, ec);
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
};

// A header that is absent gives "", so comparing with "" checks that it was not sent.
std::string HeaderOf(const vorrel::server::Reply& r, const std::string& name) {
  for (const auto& [n, v] : r.headers)
    if (n == name) return v;
  return "";
}

}  // namespace

TEST(StaticSite, ServesFilesWithTheirTypesAndRefusesEveryWayOut) {
  SiteFolder folder;
  StaticSite site(folder.web.string());
  struct Case {
    const char* path;
    int status;
    const char* type;  // checked when the status is 200
    // A std::string, unlike the other members, because the wasm body contains zero bytes.
    std::string body;
  };
  // The refused paths try different spellings of the way up. "%252e" decodes once to the plain
  // name "%2e", and only a second decoding would make it a dot; "%00" would end a C string right
  // after "vorrel.html".
  const Case cases[] = {
      {"/", 200, "text/html; charset=utf-8", "<!doctype html><title>page</title>"},
      {"/vorrel.html?v=3", 200, "text/html; charset=utf-8", "<!doctype html><title>page</title>"},
      {"/vorrel.wasm", 200, "application/wasm", std::string("\0asm\1\0\0\0", 8)},
      {"/vorrel.js", 200, "text/javascript; charset=utf-8", "console.log('plain');"},
      {"/assets/a%20b.png", 200, "image/png", "png"},
      {"/missing.js", 404, "", ""},
      {"/assets", 404, "", ""},  // a folder is not a file
      {"/../secret.txt", 404, "", ""},
      {"/assets/../../secret.txt", 404, "", ""},
      {"/%2e%2e/secret.txt", 404, "", ""},
      {"/%2E%2E%2Fsecret.txt", 404, "", ""},
      {"/%252e%252e/secret.txt", 404, "", ""},
      {"/..%5csecret.txt", 404, "", ""},
      {"/leak.txt", 404, "", ""},         // a link to a file outside
      {"/up/secret.txt", 404, "", ""},    // a link to a folder outside
      {"/vorrel.html%00.png", 404, "", ""},
      {"//etc/passwd", 404, "", ""},
      {"vorrel.html", 404, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = site.Serve({"GET", c.path, "", ""});
    EXPECT_EQ(r.status, c.status);
    // The body is dereferenced below, so a reply without one has to end the test here.
    ASSERT_TRUE(r.raw.has_value());
    // Checked for every row before the 404s are skipped, so an error page must not carry the
    // secret's text either.
    EXPECT_EQ(r.raw->find("outside"), std::string::npos);
    if (c.status != 200) continue;
    EXPECT_EQ(r.contentType, c.type);
    EXPECT_EQ(*r.raw, c.body);
    EXPECT_EQ(HeaderOf(r, "Cache-Control"), "no-cache");
    EXPECT_EQ(HeaderOf(r, "Cross-Origin-Embedder-Policy"), "require-corp");  // the page's threads need both
    EXPECT_EQ(HeaderOf(r, "Cross-Origin-Opener-Policy"), "same-origin");
  }
}

TEST(StaticSite, SendsTheGzipTwinOnlyWhenAcceptedAndRevalidatesByTag) {
  SiteFolder folder;
  StaticSite site(folder.web.string());
  struct Case {
    const char* acceptEncoding;
    bool gzipped;
  };
  // Finding the word "gzip" is not enough: "q=0" refuses the encoding outright, while "q=0.5"
  // still accepts it.
  const Case cases[] = {{"", false}, {"br, deflate", false}, {"gzip, deflate, br", true},
                        {"deflate;q=1, gzip;q=0", false}, {"gzip;q=0.5", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.acceptEncoding);
    auto r = site.Serve({"GET", "/vorrel.js", c.acceptEncoding, ""});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.contentType, "text/javascript; charset=utf-8");  // of the file, not of its twin
    EXPECT_EQ(*r.raw, c.gzipped ? "GZIPPED-BYTES" : "console.log('plain');");
    EXPECT_EQ(HeaderOf(r, "Content-Encoding"), c.gzipped ? "gzip" : "");
    // Expected on the plain reply too, so that a cache does not hand one client the form chosen
    // for another.
    EXPECT_EQ(HeaderOf(r, "Vary"), "Accept-Encoding");
    // The tag is sent back with the same accepted encodings, so it is compared with the form it
    // was issued for; 304 then comes without a body.
    auto again = site.Serve({"GET", "/vorrel.js", c.acceptEncoding, HeaderOf(r, "ETag")});
    EXPECT_EQ(again.status, 304);
    EXPECT_EQ(*again.raw, "");
  }
  // A twin never makes a missing file appear.
  SiteFolder::Write(folder.web / "only.js.gz", "x");
  EXPECT_EQ(site.Serve({"GET", "/only.js", "gzip", ""}).status, 404);
}

TEST(StaticSite, ServedByTheProgramBesideTheRoutesForGetAndHeadOnly) {
  SiteFolder folder;
  ServerProcess server({"--web", folder.web.string()});
  // A client of its own, because the helpers of ServerProcess return only the status and parsed
  // JSON, and headers and raw bytes are needed here.
  httplib::Client client("127.0.0.1", server.Port());
  client.set_decompress(false);  // the twin is a stand-in, not real gzip

  auto page = client.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(page->body, "<!doctype html><title>page</title>");

  auto wasm = client.Get("/vorrel.wasm");
  ASSERT_TRUE(wasm);
  EXPECT_EQ(wasm->get_header_value("Content-Type"), "application/wasm");
  // All 8 bytes must arrive, although the first is zero.
  EXPECT_EQ(wasm->body.size(), 8u);

  auto zipped = client.Get("/vorrel.js", {{"Accept-Encoding", "gzip"}});
  ASSERT_TRUE(zipped);
  EXPECT_EQ(zipped->get_header_value("Content-Encoding"), "gzip");

  auto head = client.Head("/vorrel.js");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  // The plain file is 21 characters long and the twin 13, so the length also shows which one HEAD
  // described.
  EXPECT_EQ(head->get_header_value("Content-Length"), "21");
  EXPECT_EQ(head->body, "");

  struct Refusal {
    const char* method;
    const char* path;
    int status;
  };
  // A known file asked for with another method gives 405, while missing and outside files give the
  // same 404, which does not tell them apart.
  const Refusal refusals[] = {{"POST", "/", 405},           {"PUT", "/vorrel.html", 405},
                              {"DELETE", "/vorrel.js", 405}, {"GET", "/missing.html", 404},
                              {"GET", "/%2e%2e/secret.txt", 404}, {"GET", "/leak.txt", 404}};
  for (const auto& r : refusals) {
    SCOPED_TRACE(std::string(r.method) + " " + r.path);
    // Building the request by hand lets one loop send any method.
    httplib::Request req;
    req.method = r.method;
    req.path = r.path;
    auto res = client.send(req);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, r.status);
    EXPECT_EQ(res->body.find("outside"), std::string::npos);
  }
  // The routes are still the service's.
  auto health = server.Get("/health");
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.body["status"], "ok");
  // Call() uses POST, which the page's files answer with 405; the 404 shows that this path went to
  // the service's routes.
  EXPECT_EQ(server.Call("/v1/no/such", Json::object()).status, 404);
}
