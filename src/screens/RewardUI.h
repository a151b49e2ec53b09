#pragma once
// The reward pop-up of a NORMAL game (UIManager.rewardUI): a new best score, or a new highest
// block from 1024 upward. The game controller opens it in EFFECT and marks the pending reward
// with its best-score or collection flag; one claim per reward, free or for a rewarded ad.
//
// Closing: 1 s after a claim, Delay() clears the flag of the reward shown. When a collection
// reward is queued behind the best-score one the pop-up stays open and the controller shows it
// next; otherwise the pop-up closes into the tap-to-continue overlay. Back does not close it.
#include <array>
#include <optional>

#include "platform/SingleInstance.h"
#include "platform/Math.h"
#include "screens/CoinScreenLinks.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class RewardUI : public engine::SingleInstance<RewardUI> {
 public:
  static constexpr int kBestFreeCoin = 20;
  static constexpr int kBestAdCoin = 150;
  static constexpr int kCollectFreeCoin = 10;
  static constexpr int kCollectAdCoin = 100;
  // The pop-up closes this long after a claim, as the flying coin lands (0.3 s + 0.7 s).
  static constexpr float kCloseDelay = 1.0f;

  engine::GameObject* bestScore = nullptr;
  engine::RectTransform* crownRectTran = nullptr;
  engine::Text* bestScoreTxt = nullptr;
  engine::GameObject* collectNumber = nullptr;
  engine::Image* hexagonImg = nullptr;
  engine::RectTransform* hexagonRectTran = nullptr;
  engine::Text* hexagonTxtTmp = nullptr;
  engine::RectTransform* ps2 = nullptr;
  // Free claim, ad claim.
  std::array<engine::Button*, 2> coinButton{};
  std::array<engine::Text*, 2> coinText{};
  // Where the flying coin starts for each button, and where it lands (the coin counter).
  std::array<engine::RectTransform*, 2> coinTran{};
  engine::RectTransform* coinArrivePoint = nullptr;
  engine::Image* moveCoin = nullptr;
  engine::Vec2 coinSize{80.4f, 72};
  engine::Vec2 coinSize2{56, 54};
  engine::Vec2 crownSize{288, 198};
  engine::Vec2 hexagonSize{268, 232};
  int showNum = 0;
  int freeCoin = 0;
  int adCoin = 0;

  ~RewardUI() override;
  // Handed once by the scene builder: the economy a claim pays through and the stack it closes
  // into the tap-to-continue overlay on.
  void Wire(const CoinScreenLinks& links) { m_Links.emplace(links); }

  void BestScore();
  // The collection reward for block level `num` (the number 2^(num + 1)).
  void CollectNumber(int num);

  void FreeBtn();
  void AdBtn();
  void AdEvent();
  void Delay();

 private:
  void Offer(int free, int ad);
  // Pays `amount`, flies the coin from `from` to the counter and closes 1 s later.
  void Claim(int amount, engine::RectTransform* from);
  std::optional<CoinScreenLinks> m_Links;
};
