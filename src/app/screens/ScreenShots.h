#pragma once
// Opening one screen of a game the way the game opens it, over a small game in progress, so a
// picture of it can be taken (`vorrel --screenshot F.png --screen NAME`). Which screens there
// are and how each opens is the screen table's (ScreenTable.h); the steps its set-ups are made
// of are below. Each step drives the parts of the booted `scene` it is handed, taken from the
// scene's registry.
#include <string>
#include <vector>

#include "screens/ScreenId.h"

namespace engine {
class Scene;
}

namespace app {

// The names OpenScreenForShot knows, in the table's order: each screen's own name, and
// "NAME.variant" for its further set-ups ("RewardUI.collect", "GameUI.tournament", ...).
// Every set-up but the lesson's starts past the lesson with the title up.
std::vector<std::string> ShotScreens();

// `scene` has booted and its start-up has ended (the title is up). Runs the set-up of `name`.
// False for an unknown name or a set-up that could not open its screen.
bool OpenScreenForShot(engine::Scene& scene, const std::string& name);

namespace shots {

// The title closes, a NORMAL game starts behind the boost offer.
bool NewGame(engine::Scene& scene);
// NewGame, then the offer's play pressed and a board, score and best laid out, the game waiting
// for a shot and the HUD initialised.
bool InGame(engine::Scene& scene);
bool DeadLineWarning(engine::Scene& scene);  // a game whose board hangs below the warning line
// Opens `id` through the screen stack.
bool Open(engine::Scene& scene, ScreenId id);
// The screen stack's top is `id`.
bool OnTop(engine::Scene& scene, ScreenId id);

// The set-ups of the screens that take more than those.
bool TournamentCountdown(engine::Scene& scene);
bool Lesson(engine::Scene& scene);        // the first launch's lesson as it starts
bool LessonPraise(engine::Scene& scene);  // the lesson's praise and its closing panel
bool PreviewFlight(engine::Scene& scene);
bool QuitConfirmation(engine::Scene& scene);
bool Continue(engine::Scene& scene);
bool FromHud(engine::Scene& scene, ScreenId id);  // the HUD's pause, coin or records button
bool CoinShopCollected(engine::Scene& scene);  // the coin shop from the HUD, its free coins just taken
bool CoinShopNoAd(engine::Scene& scene);  // ... its free coins asked for while no ad is ready
bool Revive(engine::Scene& scene);
bool Reward(engine::Scene& scene, bool collection);
bool Result(engine::Scene& scene);
bool Rate(engine::Scene& scene);
// A pushed reward on the title: `gift` with 500 coins, else a longer message alone (`key`: the
// message's row of the table).
bool Notice(engine::Scene& scene, bool gift, const char* key = nullptr);
bool ItemInfo(engine::Scene& scene);
bool ItemShop(engine::Scene& scene);
bool NumberSelect(engine::Scene& scene);
// The leaderboard from the title, online: `filled` with 100 sample rows and an own rank through
// the backend's views, else as offline with an account (no rows).
bool Rank(engine::Scene& scene, bool filled);
// The leaderboard from the HUD's ranking button, online, the game paused under it, filled.
bool RankFromHud(engine::Scene& scene);
// The login screen from the title's ranking button, offline; `loading` with the guest login
// pressed (its loading panel up).
bool Login(engine::Scene& scene, bool loading);
// The tournament's lobby from the title, online, with 100 sample rows and `rounds` of the three
// rounds played (3: the retry of the weakest).
bool Tournament(engine::Scene& scene, int rounds);
// The lobby's first visit on this device: the help panel over the avatar screen (`top` Help),
// or the avatar screen once the help is closed (`top` Avatar).
bool TournamentFirstVisit(engine::Scene& scene, ScreenId top);
// A round's result, as the game controller opens it after the round ended.
bool TournamentRoundResult(engine::Scene& scene);
// The ended tournament's reward over the lobby for a player placed `rank`.
bool TournamentReward(engine::Scene& scene, int rank);
// The daily bonus from the title after `rewards` of the day's rewards (the offers declined); its
// reward pop-up after the first reward; its offer pop-up after the first reward's pop-up.
bool Daily(engine::Scene& scene, int rewards);
bool DailyGet(engine::Scene& scene);
bool OneMore(engine::Scene& scene);
// The weekly attendance as the title opens it with today's reward due; `counting`: collected
// and held in the middle of the counter's count-up.
bool Weekly(engine::Scene& scene, bool counting);
bool WeeklyChest(engine::Scene& scene);  // the day's chest opening over the screen
// Closes the weekly attendance that the title opened, for the pictures of the other screens.
void CloseWeekly(engine::Scene& scene);

// The ads (AdShots.cpp): the interstitial over the result, the rewarded ad's countdown from the
// revive offer, the banner under a game, and a native ad in the place of `screen` (Title,
// Setting or Result).
bool Interstitial(engine::Scene& scene);
bool RewardedCountdown(engine::Scene& scene);
bool Banner(engine::Scene& scene);
bool BannerOver(engine::Scene& scene);  // the banner shown over whatever screen is open
bool NativeAd(engine::Scene& scene, ScreenId screen);

}  // namespace shots
}  // namespace app
