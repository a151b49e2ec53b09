// vorrel-sim: the game without a window. Reads one scenario (JSON) from a file or stdin, plays it
// with a fixed step of 1/60 s and a fake clock, and prints the resulting state as one JSON object.
//
//   vorrel-sim [--data-dir DIR] [--journal FILE] [--server URL [--platform-key-file F]] [SCENARIO.json | -]
//
// --server plays against a running vorrel-server (http://127.0.0.1:PORT) instead of the
// backend in-process; --platform-key-file is that server's platform key (for platform sign-ins).
// Preferences live in a fresh temporary folder (removed afterwards), or in DIR, which then holds
// the stored file. --journal appends what the run stores to FILE (see sim/JournalStore.h; the
// kill test reads it). Exit status 0 with the output on stdout; 2 with a message on stderr and no
// output for a malformed scenario, an unknown step, an index off the board or a bad command line
// (a data folder that cannot be written included); 1 when the game itself fails.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/backend/HttpTransport.h"
#include "platform/signin/ServerAuthCode.h"
#include "platform/store/FilePreferenceStore.h"
#include "platform/store/Files.h"
#include "platform/store/Paths.h"
#include "replay/ReplayChecker.h"
#include "sim/Scenario.h"
#include "sim/Simulator.h"

namespace {

constexpr int kBadInput = 2;
constexpr const char* kUsage =
    "usage: vorrel-sim [--data-dir DIR] [--journal FILE] [--server URL [--platform-key-file F]] [SCENARIO.json | -]";

int Refuse(const std::string& message) {
  std::cerr << "vorrel-sim: " << message << "\n";
  return kBadInput;
}

// A fresh folder under the system's temporary folder, removed when this goes away.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorrel-sim-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The in-process backend's round replays run in worker processes of this program.
  if (argc == 4 && std::string(argv[1]) == "replay-worker") {
    char* end = nullptr;
    const double cpu = std::strtod(argv[2], &end);
    const unsigned long long bytes = std::strtoull(argv[3], nullptr, 10);
    return vorrel::replay::RunReplayWorker(cpu, static_cast<size_t>(bytes));
  }
  std::string dataDir, journal, scenarioPath, serverUrl, keyFile;
  auto app = engine::cli::NewApp("vorrel-sim", kUsage,
                                 "The game without a window: plays one scenario (JSON, from the file or stdin) with "
                                 "a fixed step of 1/60 s on a fake clock and prints the state it ends in as one JSON "
                                 "object. Exit status 2 for a bad scenario or command line, 1 when the game fails.");
  engine::cli::Checked(*app, "--data-dir", "DIR", "keep the preferences in DIR (default: a temporary folder)",
                       "a folder", [&](const std::string& v) { return !(dataDir = v).empty(); });
  engine::cli::Checked(*app, "--journal", "FILE", "append what the run stores to FILE (the kill test reads it)",
                       "a file", [&](const std::string& v) { return !(journal = v).empty(); });
  engine::cli::Checked(*app, "--server", "URL", "play against this vorrel-server (default: the backend in-process)",
                       "http://HOST:PORT", [&](const std::string& v) {
                         serverUrl = v;
                         return engine::HttpTransport::ParseBaseUrl(v, nullptr);
                       });
  engine::cli::Checked(*app, "--platform-key-file", "FILE", "the key that server checks sign-in codes with",
                       "a file", [&](const std::string& v) { return !(keyFile = v).empty(); });
  app->add_option("SCENARIO", scenarioPath, "the scenario file; - or nothing: stdin")->type_name("FILE");
  std::string help;
  if (const std::string error = engine::cli::Parse(*app, std::vector<std::string>(argv + 1, argv + argc), &help);
      !error.empty())
    return Refuse(error + " (vorrel-sim --help lists the options)");
  if (!help.empty()) {
    std::cout << help;
    return 0;
  }

  if (!keyFile.empty() && serverUrl.empty()) return Refuse("--platform-key-file goes with --server");
  std::optional<sim::RemoteServer> remote;
  if (!serverUrl.empty()) {
    remote = sim::RemoteServer{serverUrl, ""};
    if (!keyFile.empty()) {
      remote->platformKey = engine::signin::ReadKeyFile(keyFile);
      if (remote->platformKey.empty()) return Refuse("cannot read a key from " + keyFile);
    }
  }

  std::string readError;
  std::optional<std::string> text;
  if (scenarioPath.empty() || scenarioPath == "-") {
    text = engine::files::ReadAll(STDIN_FILENO, sim::kMaxScenarioBytes, &readError);
    if (!text) return Refuse("cannot read the scenario from stdin: " + readError);
  } else {
    text = engine::files::ReadText(scenarioPath, sim::kMaxScenarioBytes, &readError);
    if (!text) return Refuse("cannot read " + scenarioPath + ": " + readError);
  }

  sim::Scenario scenario;
  try {
    scenario = sim::ParseScenario(*text);
  } catch (const sim::ScenarioError& e) {
    return Refuse(std::string("malformed scenario: ") + e.what());
  }

  std::unique_ptr<TempFolder> temp;
  if (dataDir.empty()) {
    temp = std::make_unique<TempFolder>();
    if (temp->path.empty()) return Refuse("cannot make a temporary data folder");
    dataDir = temp->path.string();
  } else if (!engine::paths::EnsureDir(dataDir)) {
    return Refuse("cannot use the data folder " + dataDir + ": " + engine::paths::WhyNoFolder(dataDir));
  }
  // Every save would fail without a word: refuse the folder before anything is played.
  if (std::string why; !engine::files::CanWriteIn(dataDir, &why))
    return Refuse("cannot write in the data folder " + dataDir + ": " + why);
  // There but unreadable is not corrupt: nothing is touched, and nothing is played over it.
  if (std::string why; !engine::FilePreferenceStore::CheckReadable(dataDir, &why))
    return Refuse("cannot read the player data " + why + "; it is left as it is");

  std::string output;
  try {
    output = sim::Run(scenario, dataDir, journal, remote ? &*remote : nullptr);
  } catch (const sim::ScenarioError& e) {
    return Refuse(e.what());
  } catch (const std::exception& e) {
    std::cerr << "vorrel-sim: " << e.what() << "\n";
    return 1;
  }
  std::cout << output << "\n";
  return 0;
}
