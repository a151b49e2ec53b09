/*
 * Builds an Options value from the command line and finds the sign-in key. CommandLine declares
 * the options and commands, each with a callback that checks one value and writes it into the
 * Options it was given; ParseOptions owns that object, runs the parse and then applies the rules
 * that span several options. A value is therefore judged alone while it is read, and against the
 * others only at the end. LoadPlatformKey is a separate, later step: it may write a file into the
 * data folder, so that folder has to exist before the call.
 */
#include "serverd/Options.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/CommandLine.h"
#include "platform/signin/ServerAuthCode.h"
#include "server/core/PgConnection.h"
#include "server/core/RedisClient.h"
#include "server/core/Secrets.h"

namespace vorrel::server {

namespace {

// Written by hand apart from the declarations below, so a new command needs its line here as well.
// replay-worker is left out because the server starts it itself.
constexpr const char* kUsage =
    "usage: vorrel-server [--listen HOST:PORT] [--data-dir DIR] [options]\n"
    "       vorrel-server populate N [--data-dir DIR]\n"
    "       vorrel-server tournament [--data-dir DIR]\n"
    "       vorrel-server replay FILE\n"
    "       vorrel-server export-round ACCOUNT ROUND [--version N] > FILE\n"
    "       vorrel-server push --type reward|comeback --message TEXT [--coin N] [--version N] [--to ACCOUNT]";

// Every option of the program; `o` receives the values as they are read.
std::unique_ptr<CLI::App> CommandLine(Options& o) {
  using engine::cli::Checked;
  using engine::cli::Number;
  // The callbacks registered on this app write through references to `o`, so the Options must stay
  // alive and in place until parsing is over.
  auto app = engine::cli::NewApp("vorrel-server", kUsage,
                                 "The game backend service (HTTP/JSON) and its operator commands. Storage: SQLite in "
                                 "the data folder (DIR/vorrel.db), or --db postgresql://... shared by several "
                                 "instances with --redis holding their ranks.");
  CLI::App& a = *app;
  a.fallthrough();  // the server's options may follow a command: "populate 5 --data-dir DIR"
  Checked(a, "--listen", "HOST:PORT", "where to listen (default 127.0.0.1:8080; port 0 picks a free one)",
          "HOST:PORT", [&](const std::string& v) {
            // The last colon splits host from port, so an IPv6 address keeps its own colons:
            // "[::1]:8080" gives the host "[::1]" and the port 8080.
            const size_t colon = v.rfind(':');
            long long port = 0;
            // A missing colon is tested first, since npos + 1 would wrap to 0 and the whole text
            // would be read as a port.
            if (colon == std::string::npos || !engine::cli::WholeNumber(v.substr(colon + 1), 0, 65535, port))
              return false;
            o.http.host = v.substr(0, colon);
            // The brackets only mark off an IPv6 address from its port and are dropped: "[::1]"
            // becomes "::1".
            if (o.http.host.size() > 2 && o.http.host.front() == '[' && o.http.host.back() == ']')
              o.http.host = o.http.host.substr(1, o.http.host.size() - 2);
            o.http.port = static_cast<int>(port);
            return true;
          });
  // The assignment yields the stored string, so one expression both keeps the value and tests it.
  // The same form is used for several options below.
  Checked(a, "--data-dir", "DIR", "the data folder (default $XDG_DATA_HOME/vorrel-server)", "a folder",
          [&](const std::string& v) { return !(o.dataDir = v).empty(); });
  Checked(a, "--web", "DIR", "the built web page (scripts/web), served at / beside the routes", "a folder",
          [&](const std::string& v) {
            // With an error code, is_directory answers false for a missing or unreadable path
            // instead of throwing out of the parser.
            std::error_code ec;
            o.http.webDir = v;
            return std::filesystem::is_directory(v, ec);
          });
  Checked(a, "--db", "URL", "PostgreSQL storage (postgresql://...), shared by several instances",
          "a postgresql:// URL", [&](const std::string& v) { return IsPostgresUrl(o.db = v); });
  Number(a, "--db-connections", "PostgreSQL connections of this instance (default 8)", 2, 256,
         [&](long long n) { o.dbConnections = static_cast<int>(n); });
  Checked(a, "--redis", "URL", "redis://HOST:PORT[/NAMESPACE]: ranks shared by every instance on --db",
          "redis://HOST:PORT[/NAMESPACE]", [&](const std::string& v) {
            // The parsed address only proves that the URL is well formed. The text is what is
            // kept, and SharedRanks in main.cpp parses it again.
            RedisAddress address;
            return ParseRedisUrl(o.redis = v, &address);
          });
  Checked(a, "--title-id", "ID", "the title id platform logins must name (default VORREL2048)", "an id",
          [&](const std::string& v) { return !(o.settings.titleId = v).empty(); });
  // Assigning makes the optional hold a value, and that is how LoadPlatformKey knows to use this
  // file and no other source.
  Checked(a, "--platform-key-file", "FILE", "the key sign-in codes are checked with (default DIR/platform.key)",
          "a file", [&](const std::string& v) { return !(o.platformKeyFile = v)->empty(); });
  Number(a, "--rate-limit", "requests per second per account, bursts of max(60, 3N) (default 20; 0: off)", 0,
         1000000, [&](long long n) {
           // The burst follows the rate but has a floor: N = 5 gives max(60, 15) = 60, N = 50
           // gives 150. Without the option both fields keep the defaults of ServerSettings.
           o.settings.rateLimitPerSecond = static_cast<double>(n);
           o.settings.rateLimitBurst = std::max(60.0, 3.0 * static_cast<double>(n));
         });
  Number(a, "--login-rate-limit", "logins per second per client address, bursts of max(30, 3N) (0: off, for load tests)",
         0, 1000000, [&](long long n) {
           // Same rule with a lower floor: N = 5 gives a burst of 30, N = 20 gives 60.
           o.settings.loginRatePerSecond = static_cast<double>(n);
           o.settings.loginRateBurst = std::max(30.0, 3.0 * static_cast<double>(n));
         });
  // Shared by --workers and its older name --threads, so both set the same field within the same
  // range.
  const auto workers = [&](long long n) { o.http.workers = static_cast<int>(n); };
  Number(a, "--workers", "threads for calls that wait on storage (default 64)", 1, 4096, workers);
  Number(a, "--threads", "the name of --workers before the event loops", 1, 4096, workers);
  Number(a, "--worker-queue", "calls waiting for a worker (default 1024; more answer 503)", 0, 1000000,
         [&](long long n) { o.http.workerQueue = static_cast<int>(n); });
  Number(a, "--loops", "event-loop threads (default one per core, at most 4)", 1, 256,
         [&](long long n) { o.http.loops = static_cast<int>(n); });
  Number(a, "--header-ms", "a request's headers must arrive within N ms (default 5000)", 100, 600000,
         [&](long long n) { o.http.headerMs = static_cast<int>(n); });
  Number(a, "--max-body", "the largest request body in bytes (default 65536)", 1024, 16 * 1024 * 1024,
         [&](long long n) { o.settings.maxBodyBytes = static_cast<size_t>(n); });
  Number(a, "--replay-workers", "round replays run at once (default 2)", 1, 256,
         [&](long long n) { o.settings.replayWorkers = static_cast<int>(n); });
  // Given in milliseconds but kept in seconds as a double, so 2000 becomes 2.0 and the minimum of
  // 10 becomes 0.01.
  Number(a, "--replay-cpu-ms", "CPU time one round replay may use (default 2000)", 10, 60000,
         [&](long long n) { o.settings.replayCpuSeconds = static_cast<double>(n) / 1000; });
  // Days become seconds: 30 is stored as 2592000, and 0 stays 0.
  Number(a, "--record-keep-days", "days a replayed round's record is kept", 0, 3650,
         [&](long long n) { o.settings.recordKeepSeconds = n * 86400; });
  a.add_flag_callback("--quiet", [&] { o.http.requestLog = false; }, "no request log");
  // Only records the wish. Whether the listening address allows it is checked in ParseOptions,
  // because --listen may come later on the command line.
  a.add_flag_callback("--test-clock", [&] { o.settings.testClock = true; },
                      "accept /v1/test/clock (a loopback server, loopback callers only)");
  a.add_flag_callback("--unverified-tm", [&] { o.settings.verifiedTm = false; },
                      "take \"TM\" totals as sent, without replayed rounds");

  CLI::App* populate = a.add_subcommand("populate", "test accounts \"1\"..\"N\" (the server must be stopped)");
  Number(*populate, "N", "how many accounts", 1, 100000000, [&](long long n) { o.populateCount = n; })->required();
  a.add_subcommand("tournament", "the current \"TM\" version and when it ends");
  CLI::App* replay = a.add_subcommand("replay", "a round record (raw, or the base64 the server keeps): its replayed "
                                                "score and end board");
  replay->add_option("FILE", o.replayFile, "the record")->required();
  CLI::App* exportRound = a.add_subcommand(
      "export-round", "the record of an account's verified best of a round (base64 on stdout; replay reads it)");
  // The parsed id is used only as a test and the text is stored. main parses it again and
  // dereferences the result unchecked, relying on this check.
  Checked(*exportRound, "ACCOUNT", "ID", "the account id (16 hex digits)", "an account id (16 hex digits)",
          [&](const std::string& v) { return ParseAccountId(o.exportAccount = v).has_value(); })
      ->required();
  Number(*exportRound, "ROUND", "the round, 1 to 3", 1, 3, [&](long long n) { o.exportRound = n; })->required();
  // Left empty when not given, which main takes as the current version; 0 is a value of its own.
  Number(*exportRound, "--version", "the \"TM\" version (default: the current one)", 0, INT32_MAX,
         [&](long long n) { o.exportVersion = n; });
  CLI::App* push = a.add_subcommand("push", "queue a push campaign for every registered device, or one account's");
  Checked(*push, "--type", "TYPE", "reward or comeback", "reward or comeback", [&](const std::string& v) {
    o.campaign.type = v;
    return v == "reward" || v == "comeback";
  })->required();
  push->add_option("--message", o.campaign.message, "the notice's text")->required();
  Number(*push, "--coin", "coins a reward campaign gives", 0, INT32_MAX, [&](long long n) { o.campaign.coin = n; });
  Number(*push, "--version", "the campaign's version (a device shows each version once)", 0, INT32_MAX,
         [&](long long n) { o.campaign.version = n; });
  Checked(*push, "--to", "ACCOUNT", "one account's devices only", "an account id",
          [&](const std::string& v) { return !(o.campaign.to = v)->empty(); });
  // Started by the server itself for each round: CPU seconds and the record's size.
  CLI::App* worker = a.add_subcommand("replay-worker", "")->group("");
  // Fills the same field as --replay-cpu-ms, but directly in seconds and with fractions allowed,
  // up to 3600.
  engine::cli::Checked(*worker, "CPU", "SECONDS", "", "its CPU seconds", [&](const std::string& v) {
    return engine::cli::Decimal(v, 0, 3600, o.settings.replayCpuSeconds);
  })->required();
  Number(*worker, "BYTES", "", 0, 1 << 30, [&](long long n) { o.settings.maxRecordBytes = static_cast<size_t>(n); })
      ->required();
  // At most one command per run. With none, Options::command keeps its default, "serve".
  a.require_subcommand(0, 1);
  return app;
}

}  // namespace

// A variable that is set but empty counts as unset. With neither variable the result is a relative
// path, so the folder then depends on the working directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vorrel-server";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vorrel-server";
  return "vorrel-server-data";
}

// There are three outcomes: nothing with `error` filled, options with `help` filled (print it and
// stop), or options ready to run. `error` is written unconditionally and must not be null.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  // Set before parsing so that --data-dir, when given, replaces it.
  o.dataDir = DefaultDataDir();
  auto app = CommandLine(o);
  *error = engine::cli::Parse(*app, args, &o.help);
  if (!error->empty()) return std::nullopt;
  // Help wins over the checks below, so it is shown even beside options that would be refused
  // together.
  if (!o.help.empty()) return o;
  // Called this way, get_subcommands lists the commands that were actually given, at most one
  // here, so the loop runs once or not at all.
  for (const CLI::App* command : app->get_subcommands()) o.command = command->get_name();
  auto fail = [&](const std::string& message) {
    *error = message;
    return std::optional<Options>();
  };
  if (!o.redis.empty() && o.db.empty()) return fail("--redis needs --db postgresql://...: instances share ranks on one database");
  // Checked after the parse, when the host is final whatever the order of the options.
  if (o.settings.testClock && !IsLoopbackHost(o.http.host))
    return fail("--test-clock is accepted only by a server that listens on loopback");
  return o;
}

// The first source that is present decides. A --platform-key-file that yields nothing is an error
// and does not fall back to the environment or the data folder. On failure the result is empty and
// `error` names the file.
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
  // A key is made only when the file is missing. One that exists but is empty ends in the error
  // below and is not overwritten.
  if (!std::filesystem::exists(path)) {
    // The temporary stream is closed at the end of this statement, so the key is on file before it
    // is read back.
    std::ofstream(path) << RandomHexKey(32) << "\n";  // owner-only: main sets umask 077
  }
  // Reading back what was just written gives the first start the same key as later ones, and turns
  // a failed write into the error below.
  std::string key = readFile(path);
  if (key.empty()) *error = "the key file " + path + " is empty or unreadable";
  return key;
}

}  // namespace vorrel::server
