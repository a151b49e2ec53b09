#pragma once
// A vorrel-sim scenario: what to set up before play and the steps to play, read from JSON and
// checked whole before anything runs. Every member is optional.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

// A scenario that cannot be played: the message names the member and what is wrong.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The weekly attendance record stored before the start: the given streak, or `collected`: a
// streak that started today with today's reward taken.
struct WeeklySetup {
  bool collected = false;
  int weekendStartDay = 0;
  int weekendGet = 0;
};

// The daily bonus's stored day number and the rewards taken on it.
struct DailySetup {
  int day = 0;
  int count = 0;
};

// The members given replace the stored player's values; the others keep them.
struct PlayerSetup {
  std::optional<int> coin, hammer, changer, bestScore;
  std::optional<bool> tutorial;  // the lesson is done (false: the first game is the lesson)
  std::optional<WeeklySetup> weekly;
  std::optional<DailySetup> daily;
};

// The game's wall clock at the start (the embedded backend's clock agrees) and its zone.
struct ClockSetup {
  int64_t start = 0;          // seconds since 1970-01-01 UTC
  int utcOffsetSeconds = 0;  // east of UTC positive
};

struct BlockSetup {
  int index = 0;
  int num = 0;
  bool coin = false;
};

struct LauncherSetup {
  std::optional<int> current, next, numRange;
  std::optional<bool> coin;
};

// A plain preference stored before the start: text or a 32-bit integer.
struct PrefSetup {
  std::string key;
  std::optional<std::string> text;
  int number = 0;
};

// An account the backend holds before the start. `platform`: it belongs to the run's platform
// account (the one the login screen's game-services button signs in with) instead of a custom id.
struct ServerAccount {
  std::string name;
  std::string customId;
  bool platform = false;
  std::optional<int> highScore, trophy;
  std::vector<std::pair<std::string, std::string>> data;
  std::optional<int> tm;                       // "TM" in the current tournament
  std::vector<std::pair<int, int>> tmEnded;    // "TM" of ended tournaments: (version, value)
  bool device = false;  // this device logged into it before: its ids are stored, start-up logs in
  // This many accounts of the same shape, named "<name> <k>" with custom ids "<customId>-<k>" for
  // k = 1..copies (a crowd that fills a leaderboard); 1: the account as given.
  int copies = 1;
};

// The house ad services: the share of loads that fill, how long a load takes, and whether a shown
// ad is watched to the end or closed as soon as it may be.
struct AdsSetup {
  float fill = 1;
  float loadSeconds = 1;
  bool watchToEnd = true;
};

struct Step {
  enum class Kind {
    Shoot, ShootAt, Aim, Release, Wait, Back, Launcher, Autoplay, Press, Background, Restart, Kill, RewardedAds, Board,
    TapCell, Item, ChangeNumber, TapContinue, Skip, TutorialStart, Login, Link, BackendFault, BackendDown,
    MoveClock, Lobby, PlayRound, Score, Push, Nickname
  };
  Kind kind = Kind::Wait;
  float degrees = 90;   // Shoot, Aim
  int index = 0;        // ShootAt, TapCell
  bool hammer = true;   // Item: the hammer's button (false: the number changer's)
  int level = 0;        // ChangeNumber: the level chosen for the picked block
  float seconds = 0;    // Wait
  int shots = 0;        // Autoplay
  LauncherSetup launcher;  // Launcher
  std::string handler;       // Press: "Screen.Handler"
  std::optional<int> arg;    // Press: the argument the control is bound with
  bool on = true;            // Background (true: to the background), RewardedAds
  std::vector<BlockSetup> board;  // Board: the resting blocks of the game in progress
  bool guest = true;         // Login: the guest button (false: game services)
  std::string call;          // BackendFault: the kind of call
  int error = 0;             // BackendFault: the error code answered
  int times = 1;             // BackendFault: how many calls answer it
  int64_t clockSeconds = 0;  // MoveClock: how far the wall clock moves (back when negative)
  int round = 1;             // PlayRound: the tournament round started
  std::string text;          // Nickname: what is typed into the avatar screen's nickname input
  int score = 0;             // Score: the game's score from now on
  // Push: the message's data pairs as the push service delivers them (any of "type", "version",
  // "message", "coin"; none at all is a message without data).
  std::vector<std::pair<std::string, std::string>> push;
};

struct Scenario {
  uint64_t seed = 1;
  std::string lang = "en";
  bool tournament = false;
  std::vector<PrefSetup> prefs;
  // "title": the real start-up runs until the title screen is initialised (or the tutorial game
  // has started); empty: a NORMAL game is started at once.
  std::string start;
  std::optional<PlayerSetup> player;
  std::optional<std::vector<BlockSetup>> board;
  std::optional<LauncherSetup> launcher;
  std::vector<Step> steps;
  // "embedded": the backend's core in-process (kept in the data folder and across restarts);
  // "none": no backend at all.
  std::string backend = "embedded";
  std::vector<ServerAccount> server;
  // Absent: the services initialise at once and fill nothing, as a run without an ad network.
  std::optional<AdsSetup> ads;
  std::optional<ClockSetup> clock;
};

// The largest scenario text read (bytes), the most shots one autoplay step fires and the longest
// one wait (game seconds): enough for any test, and a mistyped number ends in minutes.
constexpr size_t kMaxScenarioBytes = 1u << 20;
constexpr int kMaxAutoplayShots = 100000;
constexpr float kMaxWaitSeconds = 3600;
constexpr float kMaxAdLoadSeconds = 600;
// The furthest one clock step moves the wall clock either way: ten years.
constexpr int64_t kMaxClockMove = 10LL * 366 * 86400;
// The most accounts one server entry makes, and the highest ended tournament version a scenario
// may name.
constexpr int kMaxCopies = 2000;
constexpr int kMaxTmVersion = 100000;

// Board cells a scenario may name: the playable ones, 5 columns by 7 rows.
constexpr int kPlayableCells = 35;
// The highest level a scenario may give (its number still fits a 32-bit integer).
constexpr int kMaxLevel = 29;

// Throws ScenarioError for text that is not JSON, a member of the wrong type or out of range, an
// unknown member or step, or a cell index off the board.
Scenario ParseScenario(const std::string& text);

}  // namespace sim
