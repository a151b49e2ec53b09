// vorrel-sim: the game without a window. Reads one scenario (JSON) from a file or stdin, plays it
// with a fixed step of 1/60 s and a fake clock, and prints the resulting state as one JSON object.
//
//   vorrel-sim [--data-dir DIR] [SCENARIO.json | -]
//
// Preferences live in a fresh temporary folder (removed afterwards), or in DIR, which then holds
// the stored file. Exit status 0 with the output on stdout; 2 with a message on stderr and no
// output for a malformed scenario, an unknown step, an index off the board or a bad command line;
// 1 when the game itself fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "platform/store/FilePreferenceStore.h"
#include "platform/store/Paths.h"
#include "sim/Scenario.h"
#include "sim/Simulator.h"

namespace {

constexpr int kBadInput = 2;

int Refuse(const std::string& message) {
  std::cerr << "vorrel-sim: " << message << "\n";
  return kBadInput;
}

bool ReadAll(std::istream& in, std::string& out) {
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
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
  std::string dataDir, scenarioPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir") {
      if (i + 1 >= argc) return Refuse("--data-dir needs a folder");
      dataDir = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      return Refuse("unknown option " + arg + " (usage: vorrel-sim [--data-dir DIR] [SCENARIO.json | -])");
    } else if (!scenarioPath.empty()) {
      return Refuse("only one scenario may be given");
    } else {
      scenarioPath = arg;
    }
  }

  std::string text;
  if (scenarioPath.empty() || scenarioPath == "-") {
    if (!ReadAll(std::cin, text)) return Refuse("cannot read the scenario from stdin");
  } else {
    std::ifstream file(scenarioPath, std::ios::binary);
    if (!file || !ReadAll(file, text)) return Refuse("cannot read " + scenarioPath);
  }

  sim::Scenario scenario;
  try {
    scenario = sim::ParseScenario(text);
  } catch (const sim::ScenarioError& e) {
    return Refuse(std::string("malformed scenario: ") + e.what());
  }

  std::unique_ptr<TempFolder> temp;
  if (dataDir.empty()) {
    temp = std::make_unique<TempFolder>();
    if (temp->path.empty()) return Refuse("cannot make a temporary data folder");
    dataDir = temp->path.string();
  } else if (!engine::paths::EnsureDir(dataDir)) {
    return Refuse("cannot use the data folder " + dataDir);
  }
  engine::FilePreferenceStore prefs(dataDir);

  std::string output;
  try {
    output = sim::Run(scenario, prefs, dataDir);
  } catch (const sim::ScenarioError& e) {
    return Refuse(e.what());
  } catch (const std::exception& e) {
    std::cerr << "vorrel-sim: " << e.what() << "\n";
    return 1;
  }
  std::cout << output << "\n";
  return 0;
}
