#pragma once
// The command line of vorrel-server.
#include <optional>
#include <string>
#include <vector>

#include "server/core/Admin.h"
#include "server/core/Settings.h"
#include "server/http/HttpFront.h"

namespace vorrel::server {

struct Options {
  std::string command = "serve";  // serve, populate, tournament, push, replay, export-round (replay-worker: the server's own)
  std::string replayFile;
  // export-round: whose verified round, which round (1 to 3), which "TM" version (default the current).
  std::string exportAccount;
  int64_t exportRound = 0;
  std::optional<int64_t> exportVersion;
  std::string dataDir;
  std::string db;          // a postgresql:// URL; empty: SQLite in the data folder
  int dbConnections = 8;   // PostgreSQL connections of this instance
  std::string redis;       // redis://HOST:PORT[/NAMESPACE]: ranks shared by several instances
  std::optional<std::string> platformKeyFile;
  ServerSettings settings;
  HttpOptions http;
  int64_t populateCount = 0;
  CampaignRequest campaign;
  std::string help;  // --help: the help text to print (nothing else is done)
};

// Parses argv; on a mistake returns nothing and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);
// $XDG_DATA_HOME/vorrel-server, else ~/.local/share/vorrel-server.
std::string DefaultDataDir();
// The sign-in key: --platform-key-file, else $VORREL_PLATFORM_KEY, else DIR/platform.key
// (created with a random key, readable by its owner only, when missing).
std::string LoadPlatformKey(const Options& options, std::string* error);

}  // namespace vorrel::server
