#pragma once
// The result screen of a NORMAL game ("ResultUI"). Opened by the game controller's result step
// (the HUD already closed) or by the revive offer's give-up.
//
// Init decides between the rating request and the interstitial, then counts the score up from 0
// over 1.019 s; the game is cleared (board, score, saved "progress") as the count-up starts, and
// the count-up keeps the score it was given. While the rating request is open the count-up and
// the clear wait for it to close (RateUI calls RayCastOn).
#include <optional>

#include "platform/SingleInstance.h"
#include "platform/tween/Tween.h"
#include "screens/CoinScreenLinks.h"

namespace engine {
class GameObject;
class Graphic;
class Button;
class RectTransform;
class Text;
}  // namespace engine

class TmpLocalization;

class ResultUI : public engine::SingleInstance<ResultUI> {
 public:
  // A new best of at least this counts towards the rating request.
  static constexpr int kRateScore = 5000;
  // The request is shown while the counter stands at a multiple of this.
  static constexpr int kRateEvery = 3;
  static constexpr int kRateCountMax = 12;
  static constexpr int kAdCoin = 100;
  static constexpr float kCountUpSeconds = 1.019f;

  engine::Text* coinTxt = nullptr;
  engine::Text* rankTxt = nullptr;
  engine::Text* bestScoreTxt = nullptr;
  engine::Text* scoreTxt = nullptr;
  engine::GameObject* adBtn = nullptr;
  // The parts of the native cross-promotion ad placed in this screen.
  engine::Graphic* adIcon = nullptr;
  engine::Graphic* adChoiceIcon = nullptr;
  engine::Graphic* adHeadLine = nullptr;
  engine::Graphic* adBody = nullptr;
  engine::Graphic* buttonTxt = nullptr;
  engine::GameObject* rankObj = nullptr;
  // The leaderboard button and its caption: the leaderboard opens only online, so offline the
  // button is drawn unavailable and takes no touch.
  engine::Button* rankBtn = nullptr;
  TmpLocalization* rankCaption = nullptr;
  engine::RectTransform* scoreParent = nullptr;

  ~ResultUI() override;
  // Handed once by the scene builder: the stack it opens the records, the leaderboard and the
  // title on, the player data whose coins, best score and rating counter it keeps, and the
  // backend whose login decides the leaderboard button.
  void Wire(const CoinScreenLinks& links) { m_Links.emplace(links); }

  void Init();
  void Update() override;
  // The native-ad parts stop / start receiving touches. RayCastOn also starts the count-up and
  // clears the game.
  void RayCastOff();
  void RayCastOn();

  // Buttons.
  void Adbtn();
  // The reward of the 100-coins ad: one per result.
  void AdEvent();
  void ShareBtn();
  void Record();
  void Rank();
  void Replay();
  // Also the Back key.
  void Exit();

  // The value the count-up shows now (for the simulator and tests).
  int countValue() const { return m_CountValue; }

 private:
  void RatingCounter(int score) const;
  bool RatePromptDue() const;
  void SetRaycast(bool on);
  bool Online() const;
  const CoinScreenLinks& Links() const { return m_Links.value(); }

  std::optional<CoinScreenLinks> m_Links;
  int m_CountValue = 0;
  engine::TweenPtr m_CountTween;
  int m_RankShown = -1;  // the availability drawn last (-1: none yet)
};
