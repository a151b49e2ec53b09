#pragma once
// Plays a checked scenario on the real scene without a window (fixed step of 1/60 s, fake clock)
// and gives the resulting state as one JSON object.
#include <string>

#include "sim/Scenario.h"
#include "sim/SimBackend.h"

namespace sim {

// The longest a shot may take to settle before the simulator gives up waiting (game seconds).
constexpr float kSettleLimit = 60;
// The longest the start-up may take to bring the title screen up (game seconds).
constexpr float kStartUpLimit = 10;

// Runs `scenario` with its preferences in the store file of `dataDir` (a folder that exists and
// can be written); returns the output object's JSON text. Throws ScenarioError for a step that
// cannot be played (a cell no aim reaches).
//
// With a `journal` file, autoplay appends one JSON line for each settled turn and each new game
// (see Journal in Simulator.cpp); scripts/kill-test reads it to know what a killed run had stored.
// With `remote`, the game plays against that running vorrel-server (see SimBackend).
std::string Run(const Scenario& scenario, const std::string& dataDir, const std::string& journal = "",
                const RemoteServer* remote = nullptr);

}  // namespace sim
