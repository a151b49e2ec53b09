// The screenshot set-ups of the leaderboard and the login screen (ScreenShots.h).
#include <string>
#include <vector>

#include "app/screens/ScreenShots.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "online/BackendViews.h"
#include "online/RankText.h"
#include "screens/online/LoginUI.h"
#include "platform/Scene.h"
#include "screens/GameUI.h"
#include "screens/TitleUI.h"

namespace app::shots {
namespace {

// Sample players for the picture: names of the lengths players pick, scores falling by place.
std::vector<RankRow> SampleRows() {
  const char* const names[] = {"NovaStar", "Guest482913", "hexmaster", "Mina", "BlockBuster99", "Jun",
                               "merge_queen", "Guest120577", "TOMO", "Seojin", "PixelPanda", "Guest903311"};
  std::vector<RankRow> rows;
  int score = 524288 + 131072;
  for (int i = 0; i < 100; ++i) {
    // The twelve names repeat down the hundred rows. From index 12 on the index is appended, so
    // that row reads "NovaStar12" and repeated names stay distinguishable.
    const std::string name = names[i % 12];
    rows.push_back({GetRankText(i + 1), i < 12 ? name : name + std::to_string(i), score});
    score -= score / 9 + 37 * (i % 5);
  }
  return rows;
}

// The replies of an online leaderboard read, through the views as the backend manager hands them.
void Fill(engine::Scene& scene) {
  // Both callers run this only once the leaderboard is on top, so the views have a screen to fill.
  // Rank 57 lies within the hundred sample rows.
  BackendManager& backend = scene.Get<BackendManager>();
  BackendViews& views = scene.Get<BackendViews>();
  backend.myRank = 57;
  backend.myRankTxt = GetRankText(57);
  views.MyRankText(backend.myRankTxt);
  views.LeaderboardRows(SampleRows());
}

BackendManager& Account(engine::Scene& scene, bool online) {
  BackendManager& backend = scene.Get<BackendManager>();
  backend.haveID = true;
  if (online) backend.loginState = LoginStates::OnLine;
  scene.Get<GameDataManager>().pfData.name = "Vorrel";
  return backend;
}

}  // namespace

bool Rank(engine::Scene& scene, bool filled) {
  Account(scene, filled);
  scene.Get<GameDataManager>().gameData.bestScore.SetInt(25600);
  scene.Get<TitleUI>().Rank();
  if (!OnTop(scene, ScreenId::Rank)) return false;
  if (filled) Fill(scene);
  return true;
}

bool RankFromHud(engine::Scene& scene) {
  if (!InGame(scene)) return false;
  Account(scene, true);
  scene.Get<GameUI>().Rank();
  if (!OnTop(scene, ScreenId::Rank)) return false;
  Fill(scene);
  return true;
}

bool Login(engine::Scene& scene, bool loading) {
  scene.Get<TitleUI>().Rank();
  if (!OnTop(scene, ScreenId::Login)) return false;
  // The sign-in under way: the picture of it, not a login that ends before the frame is drawn.
  if (loading) scene.Get<LoginUI>().ShowLoading();
  return true;
}

}  // namespace app::shots
