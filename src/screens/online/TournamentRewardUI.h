#pragma once
// The reward of an ended tournament ("TournamentRewardUI"), driven by the backend manager's
// reward step: Init when the ended board's top 3 arrived, SetTop3 per place, then, when the
// player's own entry in it arrived, SetMyRank, SetMyCoin (only for a place that pays coins),
// SetMyTrophy and LevelUpdate. The player's row wears the place-1-to-3 background for places 1
// to 3 and the other one below. It has no Back action: OkBtn closes it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/SingleInstance.h"
#include "screens/online/OnlineScreenLinks.h"
#include "screens/ScreenInit.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class TournamentRewardUI : public engine::SingleInstance<TournamentRewardUI>, public ScreenInit {
 public:
  // Set in the scene: 0 for places 1 to 3, 1 for any other place.
  std::array<std::string, 2> nodeSprites;
  std::array<engine::GameObject*, 3> top3Obj{};
  std::array<engine::Image*, 3> top3Avatar{};
  std::array<engine::Text*, 3> top3Name{};
  engine::Image* nodeImg = nullptr;
  engine::Text* myRank = nullptr;
  engine::Image* myLevel = nullptr;
  engine::Image* myAvatar = nullptr;
  engine::Text* myName = nullptr;
  engine::Text* myScore = nullptr;
  engine::GameObject* coinObj = nullptr;
  // Optional: the trophies' group, beside the coins or, for a place that pays none, centred.
  engine::GameObject* trophyObj = nullptr;
  static constexpr engine::Vec2 kTrophyBesideCoins{120, 0};
  static constexpr engine::Vec2 kTrophyAlone{0, 0};
  engine::Text* myCoin = nullptr;
  engine::Text* myTrophy = nullptr;

  ~TournamentRewardUI() override;
  // Handed by the scene builder once the screens are built (before the screen first opens).
  void Wire(const OnlineScreenLinks& links) { m_Links.emplace(links); }

  void Init() override;
  void SetTop3(int index, const std::string& name, int avatarIdx);
  void SetMyRank(int rank, const std::string& rankTxt, int score);
  void SetMyCoin(int coin);
  void SetMyTrophy(int trophy);
  void LevelUpdate();
  void OkBtn();

  // What the screen shows: its Init ran in this run; the names of the top-3 rows shown; the coins
  // shown (0 while the coin part is hidden).
  bool Shown() const { return m_Shown; }
  std::vector<std::string> ShownTop3() const;
  int ShownCoin() const;

 private:
  void ShowCoins(bool on);
  bool m_Shown = false;
  std::optional<OnlineScreenLinks> m_Links;
};
