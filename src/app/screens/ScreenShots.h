#pragma once
// Opening one screen of a game the way the game opens it, over a small game in progress, so a
// picture of it can be taken (`vorrel --screenshot F.png --screen NAME`).
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

// The names OpenScreenForShot knows: the screens' own names, "ContinueUI", "RewardUI.collect"
// for the collection reward, "GameUI.tournament" for a round's countdown and "GameUI.preview"
// for the bought preview's flight.
std::vector<std::string> ShotScreens();

// `scene` has booted and its start-up has ended (the title is up). Puts a board, a score and
// the HUD up where the screen belongs to a game, then opens `name` and initialises it. False
// for an unknown name.
bool OpenScreenForShot(engine::Scene& scene, const std::string& name);

}  // namespace app
