#pragma once
// The page's test hook, on a page opened with ?hook=1: Module.vorrelState() answers the members of vorrel-sim's
// output that a test of the page reads (state, mode, score, bestScore, coins, hammer, changer,
// tutorialDone, tutorialPlay, board, launcher, screens, loginState, loginType, rankRows, round1..3, tmScore;
// and the finger's aim: degree, cell, canShoot), written by the scene once a tick.
namespace engine {
class Scene;
}

namespace web {

// The scene the hook reads.
void WatchScene(engine::Scene* scene);

}  // namespace web
