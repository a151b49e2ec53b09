/*
 * Turns command-line arguments into Options and finds the platform key. ParseOptions reads an
 * optional command with its fixed arguments, then the options in whatever order they come, and
 * last checks the rules that join several of them. The first error ends the parse with a message
 * in *error and no Options. LoadPlatformKey works from the finished Options, since the key file or
 * data folder is named there, and may write a new key file.
 */
#include "server/program/Options.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/signin/ServerAuthCode.h"
#include "server/core/PgConnection.h"
#include "server/core/RedisClient.h"
#include "server/core/Secrets.h"

namespace vorrel::server {

const char* Usage() {
  return "usage: vorrel-server [--listen HOST:PORT] [--data-dir DIR] [options]\n"
         "       vorrel-server populate N [--data-dir DIR]\n"
         "       vorrel-server tournament [--data-dir DIR]\n"
         "       vorrel-server replay FILE (a round record, raw or base64: its replayed score and end board)\n"
         "       vorrel-server push --type reward|comeback --message TEXT [--coin N] [--version N]\n"
         "                          [--to ACCOUNT] [--data-dir DIR]\n"
         "storage: --db postgresql://... (shared by several instances) [--db-connections N];\n"
         "         default: SQLite in the data folder (DIR/vorrel.db)\n"
         "ranks:   --redis redis://HOST:PORT[/NAMESPACE] (with --db: ranks shared by every instance);\n"
         "         default: in this process's memory (one instance per database)\n"
         "options: --title-id ID  --platform-key-file FILE  --rate-limit PER_SECOND  --threads N\n"
         "         --login-rate-limit PER_SECOND (logins per client address; 0: off, for load tests)\n"
         "         --max-body BYTES  --quiet (no request log)  --test-clock (loopback only)\n"
         "rounds:  --replay-workers N  --replay-cpu-ms N  --record-keep-days N\n"
         "         --unverified-tm (take \"TM\" totals as sent, without replayed rounds)\n";
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset. Without either one, the folder is relative
  // to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vorrel-server";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vorrel-server";
  return "vorrel-server-data";
}

namespace {

// stoll throws on text without digits or out of range, which becomes false here. The `used` check
// refuses trailing text such as "80x". On failure *out is unchanged.
bool ParseInt(const std::string& text, long long min, long long max, long long* out) {
  try {
    size_t used = 0;
    long long v = std::stoll(text, &used);
    if (used != text.size() || v < min || v > max) return false;
    *out = v;
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  o.dataDir = DefaultDataDir();
  size_t i = 0;
  auto fail = [&](const std::string& message) {
    *error = message;
    return std::optional<Options>();
  };
  // args must not begin with the program name: a first argument without "--" is taken as the
  // command.
  if (i < args.size() && args[i].rfind("--", 0) != 0) {
    o.command = args[i++];
    if (o.command != "populate" && o.command != "tournament" && o.command != "push" && o.command != "replay" &&
        o.command != "replay-worker")
      return fail("unknown command " + o.command);
    if (o.command == "replay") {
      if (i >= args.size()) return fail("replay needs a FILE");
      o.replayFile = args[i++];
    }
    if (o.command == "replay-worker") {
      // Started by the server itself: CPU seconds and the record's size.
      long long bytes = 0;
      // Both limits come by position: "replay-worker 2.5 4096" sets 2.5 CPU seconds and a record
      // size of 4096 bytes.
      if (i + 1 >= args.size()) return fail("replay-worker needs its limits");
      try {
        o.settings.replayCpuSeconds = std::stod(args[i++]);
      } catch (...) {
        return fail("replay-worker needs its CPU seconds");
      }
      if (!ParseInt(args[i++], 0, 1 << 30, &bytes)) return fail("replay-worker needs the record's size");
      o.settings.maxRecordBytes = static_cast<size_t>(bytes);
    }
    if (o.command == "populate") {
      long long n = 0;
      if (i >= args.size() || !ParseInt(args[i++], 1, 100000000, &n)) return fail("populate needs a count N >= 1");
      o.populateCount = n;
    }
  }
  // These record that the option was given, so an empty --message still passes the push check
  // below.
  bool sawType = false, sawMessage = false;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, and the loop's ++i then steps past it. `a` still refers to the
    // option's name, which the messages use. The value is not inspected, so one that starts with
    // "--" is taken too.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    long long n = 0;
    // Options without a value must be handled before value() runs, or they would swallow the next
    // argument.
    if (a == "--test-clock") { o.settings.testClock = true; continue; }
    if (a == "--quiet") { o.http.requestLog = false; continue; }
    if (a == "--unverified-tm") { o.settings.verifiedTm = false; continue; }
    auto v = value();
    if (!v) return fail(a + " needs a value");
    if (a == "--listen") {
      // The last colon splits off the port, as an IPv6 host holds colons itself: "[::1]:8080"
      // gives port 8080 and, once the brackets are removed, host "::1".
      size_t colon = v->rfind(':');
      if (colon == std::string::npos || !ParseInt(v->substr(colon + 1), 0, 65535, &n))
        return fail("--listen takes HOST:PORT");
      o.http.host = v->substr(0, colon);
      if (o.http.host.size() > 2 && o.http.host.front() == '[' && o.http.host.back() == ']')
        o.http.host = o.http.host.substr(1, o.http.host.size() - 2);
      o.http.port = static_cast<int>(n);
    } else if (a == "--data-dir") o.dataDir = *v;
    else if (a == "--db") {
      if (!IsPostgresUrl(*v)) return fail("--db takes a postgresql:// URL");
      o.db = *v;
    } else if (a == "--db-connections") {
      if (!ParseInt(*v, 2, 256, &n)) return fail("--db-connections takes 2 to 256");
      o.dbConnections = static_cast<int>(n);
    } else if (a == "--redis") {
      // Parsed only to check it; the URL itself is kept as text.
      RedisAddress address;
      if (!ParseRedisUrl(*v, &address)) return fail("--redis takes redis://HOST:PORT[/NAMESPACE]");
      o.redis = *v;
    } else if (a == "--title-id") o.settings.titleId = *v;
    else if (a == "--platform-key-file") o.platformKeyFile = *v;
    else if (a == "--rate-limit") {
      if (!ParseInt(*v, 0, 1000000, &n)) return fail("--rate-limit takes requests per second (0: off)");
      o.settings.rateLimitPerSecond = static_cast<double>(n);
      // The burst is three times the rate but at least 60: a rate of 10 gives 60, a rate of 50
      // gives 150.
      o.settings.rateLimitBurst = std::max(60.0, 3.0 * static_cast<double>(n));
    } else if (a == "--login-rate-limit") {
      if (!ParseInt(*v, 0, 1000000, &n)) return fail("--login-rate-limit takes logins per second per address (0: off)");
      o.settings.loginRatePerSecond = static_cast<double>(n);
      // The same rule with a floor of 30: a rate of 5 gives 30, a rate of 20 gives 60.
      o.settings.loginRateBurst = std::max(30.0, 3.0 * static_cast<double>(n));
    } else if (a == "--threads") {
      if (!ParseInt(*v, 1, 4096, &n)) return fail("--threads takes 1 to 4096");
      o.http.threads = static_cast<int>(n);
    } else if (a == "--max-body") {
      if (!ParseInt(*v, 1024, 16 * 1024 * 1024, &n)) return fail("--max-body takes 1024 to 16777216 bytes");
      o.settings.maxBodyBytes = static_cast<size_t>(n);
    } else if (a == "--replay-workers") {
      if (!ParseInt(*v, 1, 256, &n)) return fail("--replay-workers takes 1 to 256");
      o.settings.replayWorkers = static_cast<int>(n);
    } else if (a == "--replay-cpu-ms") {
      if (!ParseInt(*v, 10, 60000, &n)) return fail("--replay-cpu-ms takes 10 to 60000");
      o.settings.replayCpuSeconds = static_cast<double>(n) / 1000;
    } else if (a == "--record-keep-days") {
      if (!ParseInt(*v, 0, 3650, &n)) return fail("--record-keep-days takes 0 to 3650");
      // Days become seconds: 30 gives 2592000.
      o.settings.recordKeepSeconds = n * 86400;
    } else if (a == "--type") { o.campaign.type = *v; sawType = true; }
    else if (a == "--message") { o.campaign.message = *v; sawMessage = true; }
    else if (a == "--coin") {
      if (!ParseInt(*v, 0, INT32_MAX, &n)) return fail("--coin takes a count >= 0");
      o.campaign.coin = n;
    } else if (a == "--version") {
      if (!ParseInt(*v, 0, INT32_MAX, &n)) return fail("--version takes a number >= 0");
      o.campaign.version = n;
    } else if (a == "--to") o.campaign.to = *v;
    else return fail("unknown option " + a);
  }
  // These checks wait until the loop has read all options, so that --redis may come before --db
  // and --test-clock before --listen.
  if (!o.redis.empty() && o.db.empty()) return fail("--redis needs --db postgresql://...: instances share ranks on one database");
  if (o.command == "push" && (!sawType || !sawMessage)) return fail("push needs --type and --message");
  if (o.settings.testClock && !IsLoopbackHost(o.http.host))
    return fail("--test-clock is accepted only by a server that listens on loopback");
  return o;
}

// Looks in turn at the named key file, the environment and platform.key in the data folder. A
// named file that yields no key is an error, with no fallback to the other two. *error is written
// only when the returned key is empty.
std::string LoadPlatformKey(const Options& options, std::string* error) {
  auto readFile = [&](const std::string& path) -> std::string {
    return engine::signin::ReadKeyFile(path);
  };
  if (options.platformKeyFile) {
    std::string key = readFile(*options.platformKeyFile);
    if (key.empty()) *error = "the key file " + *options.platformKeyFile + " is empty or unreadable";
    return key;
  }
  if (const char* env = std::getenv("VORREL_PLATFORM_KEY"); env && *env) return env;
  std::string path = options.dataDir + "/platform.key";
  // Only a missing file is created; an empty one is kept and reported below. The data folder must
  // exist by now, as ofstream does not create it.
  if (!std::filesystem::exists(path)) {
    // The temporary stream closes at the end of this statement, so the read below finds the key
    // already written out.
    std::ofstream(path) << RandomHexKey(32) << "\n";  // owner-only: main sets umask 077
  }
  std::string key = readFile(path);
  if (key.empty()) *error = "the key file " + path + " is empty or unreadable";
  return key;
}

}  // namespace vorrel::server
