#pragma once
// What the tournament's screens show, for the output of a vorrel-sim run: `levelIndex` (the
// level icon of the profile's trophies), `lobby` (the lobby as last shown; null before its first
// Init) and `tmReward` (the reward screen; null when it never opened in this run).
#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

namespace sim {

void TournamentOutput(engine::Scene& scene, nlohmann::json& out);

}  // namespace sim
