#pragma once
// The screens the game controller opens, each only when the scene carries it; callers fall back
// to the least their step relies on when a screen is absent (scenes without the screens: the
// board's tests and the simulator).
namespace GameScreens {

// The in-game HUD, open for the whole of a game.
void OpenHud();
void CloseHud();
// Each opens its screen and runs its Init; false (nothing done) when the screen is not there.
bool OpenRevive();
// The tap-to-continue overlay, whose tap gives the state back once every block rests.
bool OpenContinue();
bool OpenResult();
bool OpenBoost();
bool OpenRewardBestScore();
bool OpenRewardCollection(int collectNum);

}  // namespace GameScreens
