/*
 * Shows the reward in pieces: Init resets the rows and the coin part and paints the player's own
 * pictures and name, then the setters fill in the places, rank, coins and trophies as they are
 * called. Pictures are taken from the lobby where there is one, so its level icon has to be up to
 * date before LevelUpdate copies it. Init and SetTop3 need Wire to have run.
 */
#include "screens/online/TournamentRewardUI.h"

#include <cstdlib>

#include "data/GameDataManager.h"
#include "screens/online/TournamentUI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "services/Sounds.h"

namespace {

std::string SpriteOf(const engine::Image* image) { return image ? image->sprite : std::string(); }

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

TournamentRewardUI::~TournamentRewardUI() = default;

void TournamentRewardUI::Init() {
  m_Shown = true;
  scene().Get<Sounds>().SfxPlay("New Record");
  // Rows from an earlier reward are hidden first, so a board with two players shows two rows and
  // no leftover third.
  for (engine::GameObject* row : top3Obj) ScreenParts::Show(row, false);
  ShowCoins(false);
  const TournamentUI* lobby = scene().Find<TournamentUI>();
  const OnlineScreenLinks& links = m_Links.value();
  // Without a lobby in the scene the first avatar and level pictures stand in.
  SetSprite(myAvatar, lobby ? SpriteOf(lobby->myAvatarImg) : links.AvatarSprite(0));
  SetSprite(myLevel, lobby ? SpriteOf(lobby->myLevelImg) : links.LevelSprite(0));
  ScreenParts::SetLabel(myName, links.data.pfData.name);
}

void TournamentRewardUI::SetTop3(int index, const std::string& name, int avatarIdx) {
  // The index counts from 0, so place 1 is index 0 and place 3 is index 2.
  if (index < 0 || index > 2) {
    engine::Log::Write("TournamentRewardUI: no top-3 row " + std::to_string(index) + "; dropped");
    return;
  }
  const size_t i = static_cast<size_t>(index);
  ScreenParts::Show(top3Obj[i], true);
  SetSprite(top3Avatar[i], m_Links.value().AvatarSprite(avatarIdx));
  ScreenParts::SetLabel(top3Name[i], name);
}

void TournamentRewardUI::SetMyRank(int rank, const std::string& rankTxt, int score) {
  // Rank 3 picks entry 0 and rank 4 picks entry 1.
  SetSprite(nodeImg, nodeSprites[rank > 3 ? 1 : 0]);
  ScreenParts::SetLabel(myRank, rankTxt);
  ScreenParts::SetLabel(myScore, score);
}

// Moves the trophies along with the coins' visibility: at x 120 beside them, at x 0 alone.
void TournamentRewardUI::ShowCoins(bool on) {
  ScreenParts::Show(coinObj, on);
  if (trophyObj) trophyObj->transform().SetAnchoredPosition(on ? kTrophyBesideCoins : kTrophyAlone);
}

void TournamentRewardUI::SetMyCoin(int coin) {
  ShowCoins(true);
  ScreenParts::SetLabel(myCoin, coin);
}

void TournamentRewardUI::SetMyTrophy(int trophy) { ScreenParts::SetLabel(myTrophy, trophy); }

// Without a lobby the picture set by Init stays.
void TournamentRewardUI::LevelUpdate() {
  const TournamentUI* lobby = scene().Find<TournamentUI>();
  if (lobby) SetSprite(myLevel, SpriteOf(lobby->myLevelImg));
}

void TournamentRewardUI::OkBtn() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
}

// Hidden rows are left out, so a position in the result need not be the place. A shown row without
// a name label gives an empty string.
std::vector<std::string> TournamentRewardUI::ShownTop3() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < 3; ++i)
    if (top3Obj[i] && top3Obj[i]->activeSelf()) names.push_back(top3Name[i] ? top3Name[i]->text : "");
  return names;
}

int TournamentRewardUI::ShownCoin() const {
  if (!coinObj || !coinObj->activeSelf() || !myCoin) return 0;
  // Reads the number back from the label; text that does not start with a number gives 0.
  return std::atoi(myCoin->text.c_str());
}
