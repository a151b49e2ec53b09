// The screenshot set-ups of the tournament's screens (ScreenShots.h).
#include <string>

#include "app/screens/ScreenShots.h"
#include "board/GameManager.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "online/RankText.h"
#include "screens/online/TournamentRewardUI.h"
#include "screens/online/TournamentUI.h"
#include "platform/Scene.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"

namespace app::shots {
namespace {

// Sample players: names of the lengths players pick, totals falling by place, trophies and
// avatars of every kind.
void FillRows(TournamentUI& lobby) {
  // Twelve names serve a hundred rows. Rows past the twelfth get their index appended, so row 12
  // reads "NovaStar12" and no two rows share a name.
  const char* const names[] = {"NovaStar", "Guest482913", "hexmaster", "Mina", "BlockBuster99", "Jun",
                               "merge_queen", "Guest120577", "TOMO", "Seojin", "PixelPanda", "Guest903311"};
  int score = 98304;
  int trophy = 31000;
  for (int i = 0; i < 100; ++i) {
    const std::string name = names[i % 12];
    // Steps of 7 modulo 30 run through all 30 avatar indices before one repeats: 0, 7, 14, 21, 28,
    // 5 and so on.
    lobby.RankNodeSet((i * 7) % 30, trophy, i < 12 ? name : name + std::to_string(i), score, i);
    // The drop is a fortieth of the score plus an uneven 0 to 78, so the gaps look irregular while
    // the order holds: 98304, then 95847, then 93438.
    score -= score / 40 + 13 * (i % 7);
    // Integer division takes the trophies from 31000 to 24800 and 19840, and in the end to 0, so
    // the lower rows show a player without trophies.
    trophy = trophy * 4 / 5;
  }
}

// Puts a signed-in player with the given round scores into the shared backend and game data. The
// set-ups call it before they open the tournament from the title, and use the returned backend to
// adjust it further.
BackendManager& Player(engine::Scene& scene, int r1, int r2, int r3) {
  BackendManager& backend = scene.Get<BackendManager>();
  backend.haveID = true;
  backend.loginState = LoginStates::OnLine;
  backend.SetChangeNick(true);
  backend.round1.SetInt(r1);
  backend.round2.SetInt(r2);
  backend.round3.SetInt(r3);
  GameDataManager& data = scene.Get<GameDataManager>();
  data.pfData.name = "Vorrel";
  data.pfData.avatar = 4;
  data.pfData.trophy = 640;
  data.wallet.Set(2350, std::nullopt, std::nullopt);
  return backend;
}

}  // namespace

bool Tournament(engine::Scene& scene, int rounds) {
  // Rounds not yet played stay at 0. One round totals 12840, two 22356 and three 31872, which is
  // the sum stored in tmScore below.
  const int scores[] = {rounds > 0 ? 12840 : 0, rounds > 1 ? 9516 : 0, rounds > 2 ? 9516 : 0};
  BackendManager& backend = Player(scene, scores[0], scores[1], scores[2]);
  scene.Get<TitleUI>().Tournament();
  if (!OnTop(scene, ScreenId::Tournament)) return false;
  TournamentUI& lobby = scene.Get<TournamentUI>();
  FillRows(lobby);
  // Without a played round the rank is -1. Rank, rank text and total are all stored before
  // MyRankSet is called.
  backend.tmRank = rounds > 0 ? 42 : -1;
  backend.tmRankTxt = GetRankText(backend.tmRank);
  backend.tmScore = scores[0] + scores[1] + scores[2];
  lobby.MyRankSet();
  return true;
}

bool TournamentFirstVisit(engine::Scene& scene, ScreenId top) {
  // The nick flag that Player has just set is turned off again before the lobby opens; that is the
  // only difference in player state from a one-round visit.
  Player(scene, 12840, 0, 0).SetChangeNick(false);
  scene.Get<TitleUI>().Tournament();
  // For the avatar picture the help is closed first, and OnTop then confirms that the avatar
  // screen is the one left on top.
  if (top == ScreenId::Avatar) scene.Get<UIManager>().Close(ScreenId::Help);
  return OnTop(scene, top);
}

bool TournamentRoundResult(engine::Scene& scene) {
  if (!Tournament(scene, 1)) return false;
  GameManager& game = scene.Get<GameManager>();
  scene.Get<TournamentUI>().Play();
  // The score is set after Play has started the round and before the result is asked for. The
  // lobby already holds 12840 for round one, so 9516 belongs to a second round.
  game.score.SetInt(9516);
  // With the note a refused round shows (the longest of them).
  scene.Get<BackendManager>().roundOutcome = BackendManager::RoundOutcome::TournamentEnded;
  game.GoTournamentResult();
  return OnTop(scene, ScreenId::TournamentResult);
}

bool TournamentReward(engine::Scene& scene, int rank) {
  if (!Tournament(scene, 0)) return false;
  UIManager& ui = scene.Get<UIManager>();
  ui.Open(ScreenId::TournamentReward);
  ui.InitOpened(ScreenId::TournamentReward);
  TournamentRewardUI& reward = scene.Get<TournamentRewardUI>();
  const char* const top[] = {"NovaStar", "Guest482913", "hexmaster"};
  for (int i = 0; i < 3; ++i) reward.SetTop3(i, top[i], i * 9 + 2);
  // Rank 3 gets a score of 61200 and any other rank 31840, so one set-up serves both a podium and
  // an ordinary place.
  reward.SetMyRank(rank, GetRankText(rank), rank == 3 ? 61200 : 31840);
  BackendManager& backend = scene.Get<BackendManager>();
  const int coin = backend.GetTmCoin(rank);
  // A rank that earns no coins leaves the coin part as the opened screen has it; the trophies are
  // set even when they are 0.
  if (coin != 0) reward.SetMyCoin(coin);
  reward.SetMyTrophy(backend.GetTmTrophy(rank));
  reward.LevelUpdate();
  return OnTop(scene, ScreenId::TournamentReward);
}

}  // namespace app::shots
