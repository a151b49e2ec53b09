// vorrel-kill-test: kills vorrel-sim with SIGKILL at random moments while it plays autoplay on a
// data folder, and after each kill checks what a new start finds there:
//   - the store's file parses (no file moved aside as corrupt) and every record in it decrypts;
//   - the counters written before the kill (best score, coins, collection) are all there;
//   - the saved game resumes with the board, score and launcher of the last settled turn whose
//     snapshot was on the disk (or of a snapshot still on its way when the kill came).
// What the killed run had stored comes from its journal (vorrel-sim --journal, sim/JournalStore.h).
//
//   vorrel-kill-test SIM KILLS [--seed N] [--max-ms M] [--keep]
//
// Prints one summary line; exit status 0 when every kill passed, 1 otherwise, 2 for bad usage.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

struct Counts {
  int kills = 0, unreadable = 0, lostTurns = 0, lostRecords = 0, failedRuns = 0, turns = 0, mismatched = 0;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts `args` with stdout going to `log` and stderr to `log`.err; returns its process id.
pid_t Start(const std::vector<std::string>& args, const fs::path& log) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen((log.string() + ".err").c_str(), "w", stderr))
      std::_Exit(126);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    std::_Exit(127);
  }
  return pid;
}

// Runs `args` to its end; its exit status (-1 for a signal) and what it printed.
int RunToEnd(const std::vector<std::string>& args, const fs::path& log, std::string& output) {
  const pid_t pid = Start(args, log);
  int status = 0;
  ::waitpid(pid, &status, 0);
  output = ReadFile(log);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The part of a game that a resume must give back.
json Essentials(const json& game) {
  if (!game.is_object()) return nullptr;
  const int state = game.value("state", 0);
  if (state == 0 || state == 7 || state == 8) return nullptr;  // NONE, REVIVE, GAMEOVER: a fresh game
  json launcher = game["launcher"];
  return {{"score", game["score"]},
          {"board", game["board"]},
          {"launcher", {{"current", launcher["current"]}, {"next", launcher["next"]}, {"numRange", launcher["numRange"]}}}};
}

// What a new start may find after the journal's run was killed (null: no saved game), given
// what the previous check found.
struct Expectation {
  std::vector<json> candidates;
  json lastTurnCounters;  // of the last settled turn, or null
  int turns = 0;
  int turnsWithoutSnapshot = 0;
};

Expectation ReadJournal(const fs::path& file, const json& before) {
  Expectation e;
  json durable = before;
  std::vector<json> pending;
  bool clearing = false;
  json lastSnapshot;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const json entry = json::parse(line, nullptr, false);
    if (!entry.is_object() || entry.empty()) continue;  // a line cut by the kill
    const std::string what = entry.begin().key();
    if (what == "snapshot") {
      lastSnapshot = entry["snapshot"];
      pending.push_back(Essentials(lastSnapshot));
    } else if (what == "saved") {
      if (!pending.empty()) durable = pending.back();
      pending.clear();
    } else if (what == "clearing") {
      clearing = true;
    } else if (what == "cleared") {
      durable = nullptr;
      pending.clear();
      clearing = false;
    } else if (what == "turn") {
      ++e.turns;
      json turn = entry["turn"];
      if (Essentials(lastSnapshot) != Essentials(json{{"state", 2}, {"score", turn["score"]},
                                                       {"board", turn["board"]}, {"launcher", turn["launcher"]}}))
        ++e.turnsWithoutSnapshot;
      e.lastTurnCounters = {{"bestScore", turn["bestScore"]}, {"coins", turn["coins"]}, {"collection", turn["collection"]}};
    }
  }
  e.candidates.push_back(durable);
  for (const json& p : pending) e.candidates.push_back(p);
  if (clearing) e.candidates.push_back(nullptr);
  return e;
}

bool StoreFileParses(const fs::path& data, std::string& why) {
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
      why = "the store was moved aside: " + entry.path().filename().string();
      return false;
    }
  const fs::path file = data / "prefs.json";
  if (!fs::exists(file)) return true;  // killed before the first write
  const json root = json::parse(ReadFile(file), nullptr, false);
  if (!root.is_object()) {
    why = "prefs.json does not parse";
    return false;
  }
  for (const auto& [key, value] : root.items())
    if (!value.is_string() && !value.is_number_integer()) {
      why = "prefs.json holds a bad value under " + key;
      return false;
    }
  return true;
}

// Every counter of `now` at least as high as in `then`.
bool NothingLost(const json& then, const json& now) {
  if (!then.is_object()) return true;
  if (now.value("bestScore", 0) < then.value("bestScore", 0) || now.value("coins", 0) < then.value("coins", 0))
    return false;
  const json& a = then["collection"];
  const json& b = now["collection"];
  for (size_t i = 0; i < a.size(); ++i)
    if (i >= b.size() || b[i].get<int>() < a[i].get<int>()) return false;
  return true;
}

int Usage() {
  std::cerr << "usage: vorrel-kill-test SIM KILLS [--seed N] [--max-ms M] [--keep]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string sim = fs::absolute(argv[1]).string();
  const int kills = std::atoi(argv[2]);
  unsigned seed = 1;
  int maxMs = 600;
  bool keep = false;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else if (a == "--max-ms" && i + 1 < argc) maxMs = std::atoi(argv[++i]);
    else if (a == "--keep") keep = true;
    else return Usage();
  }
  if (kills < 1 || maxMs < 10 || !fs::exists(sim)) return Usage();

  std::string pattern = (fs::temp_directory_path() / "vorrel-kill-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path work = pattern, data = work / "data";
  std::ofstream(work / "check.json") << R"({"start": "title", "steps": [{"press": "TitleUI.Play"}]})";

  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(5, maxMs);
  Counts c;
  json resumed = nullptr;   // what the last check found: the saved game, or null
  json counters = nullptr;  // the stored counters the last check found
  for (int k = 0; k < kills; ++k) {
    // A fresh game or the saved one, then shots until the kill.
    const fs::path play = work / "play.json";
    std::ofstream(play) << json{{"seed", seed * 100000u + static_cast<unsigned>(k)},
                                {"start", "title"},
                                {"steps", json::array({{{"press", "TitleUI.Play"}},
                                                       {{"press", "BoostUI.Play"}},
                                                       {{"tapContinue", true}},
                                                       {{"autoplay", {{"shots", 100000}}}}})}}
                               .dump();
    const fs::path journal = work / "journal";
    fs::remove(journal);
    const pid_t pid = Start({sim, "--data-dir", data.string(), "--journal", journal.string(), play.string()},
                            work / "play.log");
    std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ++c.kills;
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      ++c.failedRuns;
      std::cerr << "kill " << k << ": the run ended by itself: " << ReadFile(work / "play.log") << "\n";
    }

    std::string why;
    if (!StoreFileParses(data, why)) {
      ++c.unreadable;
      std::cerr << "kill " << k << ": " << why << "\n";
      break;  // every later check would stand on a store that is gone
    }
    std::string output;
    if (RunToEnd({sim, "--data-dir", data.string(), (work / "check.json").string()}, work / "check.log", output) != 0) {
      ++c.failedRuns;
      std::cerr << "kill " << k << ": the next start failed: " << output << ReadFile(work / "check.log.err") << "\n";
      break;
    }
    const json out = json::parse(output, nullptr, false);
    bool readable = out.is_object();
    if (readable) {
      for (const auto& [key, value] : out["stored"].items()) readable = readable && value != "unreadable";
      for (const auto& key : out["storedKeys"])
        readable = readable && key.get<std::string>().find(".unreadable") == std::string::npos;
    }
    if (!readable) {
      ++c.unreadable;
      std::cerr << "kill " << k << ": a stored record does not read: " << output << "\n";
      break;
    }

    const Expectation e = ReadJournal(journal, resumed);
    c.turns += e.turns;
    c.mismatched += e.turnsWithoutSnapshot;
    const bool resumedGame = out["state"] == "PAUSE" && out["screens"].back() == "ContinueUI";
    const json found = resumedGame ? json{{"score", out["score"]}, {"board", out["board"]},
                                          {"launcher", {{"current", out["launcher"]["current"]},
                                                        {"next", out["launcher"]["next"]},
                                                        {"numRange", out["launcher"]["numRange"]}}}}
                                   : json(nullptr);
    bool expected = false;
    for (const json& candidate : e.candidates) expected = expected || candidate == found;
    if (!expected) {
      ++c.lostTurns;
      std::cerr << "kill " << k << ": resumed " << found.dump() << ", expected one of " << json(e.candidates).dump()
                << "\n";
    }
    const json now = {{"bestScore", out["bestScore"]},
                      {"coins", out["coins"]},
                      {"collection", out["stored"].contains("record") ? out["stored"]["record"]["collection"] : json::array()}};
    if (!NothingLost(counters, now) || !NothingLost(e.lastTurnCounters, now)) {
      ++c.lostRecords;
      std::cerr << "kill " << k << ": stored counters went back: " << now.dump() << "\n";
    }
    counters = now;
    resumed = found;
  }
  std::printf("kill-test: %d kills, %d unreadable stores, %d lost settled turns, %d lost records, %d failed runs "
              "(%d settled turns journaled, %d without their snapshot)\n",
              c.kills, c.unreadable, c.lostTurns, c.lostRecords, c.failedRuns, c.turns, c.mismatched);
  if (keep)
    std::printf("kill-test: kept %s\n", work.c_str());
  else
    fs::remove_all(work);
  return c.unreadable + c.lostTurns + c.lostRecords + c.failedRuns + c.mismatched == 0 ? 0 : 1;
}
