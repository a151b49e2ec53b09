#pragma once
// The in-game HUD ("GameUI"): score, best score or rank, coins and item counts, the tournament
// round and clock, the next-block preview with its two ways to buy it, and the buttons that open
// the screens around a game. It also owns the tap-to-continue overlay's tap, the count-up of the
// score, the tournament countdown and the flight of a bought preview into its slot.
//
// Every picture reference is set by the scene and may be missing (the step that needs it is
// skipped); the game controller, the stack and the player data are handed by the scene builder.
//
// Timings:
//   count-up      1.019 s from the previous score to the current one (default easing)
//   countdown     3 at once, 2 after 1 s, 1 after 2.05 s, play (FIRSTSHOOT) after 3.1 s
//   preview       grows to 1.3 x nextBlockSize over 0.5 s; from 0.8 s flies to the slot while
//                 shrinking to 40 x 35, both over 0.7 s (1.5 s in all)
#include <optional>
#include <string>

#include "platform/SingleInstance.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"
#include "data/Score.h"
#include "screens/CoinScreenLinks.h"
#include "screens/Hud.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class GameManager;
class TmpLocalization;

class GameUI : public engine::SingleInstance<GameUI, Hud> {
 public:
  static constexpr int kNextBlockPrice = 100;
  static constexpr float kCountUpSeconds = 1.019f;
  static constexpr float kFirstCountDelay = 1.0f;
  static constexpr float kCountDelay = 1.05f;

  engine::Text* rankTxt = nullptr;
  engine::Text* scoreTxt = nullptr;
  engine::Text* bestScoreTxt = nullptr;
  engine::Text* coinTxt = nullptr;
  engine::Text* HammerTxt = nullptr;
  engine::Text* NumberTxt = nullptr;
  TmpLocalization* roundTmp = nullptr;
  engine::Text* minuteTxt = nullptr;
  engine::Text* secondTxt = nullptr;
  engine::Text* millisecondTxt = nullptr;
  engine::Slider* timeSlider = nullptr;
  engine::GameObject* countDownObj = nullptr;
  engine::Image* countDownImg = nullptr;
  engine::Text* countTxt = nullptr;
  int count = 0;
  engine::GameObject* nextBlockAd = nullptr;
  engine::GameObject* nextBlockCoin = nullptr;
  engine::GameObject* nextBlockHide = nullptr;
  engine::GameObject* nextBlock = nullptr;
  engine::GameObject* nextBlockAnimObject = nullptr;
  engine::RectTransform* nextBlockAnimRectTran = nullptr;
  engine::GameObject* rankObj = nullptr;
  engine::RectTransform* bestScoreRectTran = nullptr;
  engine::RectTransform* coinRectTran = nullptr;
  engine::RectTransform* nextRectTran = nullptr;
  engine::RectTransform* nextPRectTran = nullptr;
  engine::Vec2 nextBlockSize{130, 112};
  // The tournament clock's group, slid into view when the countdown ends (the game controller's
  // g_timer when it has one).
  engine::GameObject* timerGroup = nullptr;
  // A one-label clock (whole seconds) for scenes without the three digit labels.
  engine::Text* timerTxt = nullptr;

  // Anchored places of the NORMAL layout and of the timer group once the countdown ends.
  static constexpr engine::Vec2 kBestScorePosition{210, -10};
  static constexpr engine::Vec2 kCoinPosition{210, -70};
  static constexpr engine::Vec2 kNextStripPosition{-105, -70};
  static constexpr engine::Vec2 kNextStripSize{410, 48};
  static constexpr engine::Vec2 kTimerShownPosition{210, -10};

  ~GameUI() override;
  // Handed once by the scene builder: the stack the HUD's buttons open screens on, the player
  // data and economy whose counts it shows and the next block is paid through, and the game
  // controller whose play it shows and drives.
  void Wire(const CoinScreenLinks& links, GameManager& game) { m_Links.emplace(Wiring{links, game}); }
  // The score and best labels follow `score` from here (handed by the scene builder).
  void Follow(Score& score);
  void OnDestroy() override { m_ScoreFollowing.Stop(); }

  // Sets the HUD up for a new or resumed game (after the mode, round and time are set).
  void Init();
  // Shows `t` seconds left: minutes, seconds, hundredths and the bar.
  void timerTxtUpdate(float t);
  // A tournament round's caption: "connecting…" while its ticket is asked for, "practice" for a
  // round begun without one, else the round's name.
  void ShowRoundCaption();
  std::string RoundCaptionKey() const;
  // Counts the score label up from `previousScore` to `score` (points added, as the score model
  // announces them); with `best` the best-score label too.
  void ScoreUpdate(int previousScore, bool best, int score);
  void CoinTxtUpdate() override;
  void CoinItemReset() override;
  void CoinsFlying(int coins) override;
  void CoinsLanded(int coins) override;
  void NextBlockAnim() override;
  void NextBlockAnim2() override;
  void CountDownAnimStart() override;
  void CountDown();
  void RemoveNextBlock();
  // Shows or hides the clock's group (the game start shows the groups of its mode).
  void ShowTimer(bool shown);

  // Buttons.
  void Pause();
  void Record();
  void Rank();
  void Coin();
  void Hammer();
  void Number();
  void NextBlockCoin();
  void NextBlockAd();
  void FreeNextBlockEvent();
  // The tap-to-continue overlay: restores the state saved before the interruption, but only
  // once no block on the board moves or merges.
  void TapContinue();

 private:
  struct Wiring {
    CoinScreenLinks links;
    GameManager& game;
  };
  const CoinScreenLinks& Links() const { return m_Links.value().links; }
  GameManager& Game() const { return m_Links.value().game; }
  void StartFlight(bool tournament);
  // Points added count up; a score set (a new, resumed or laid-out game) is shown at once.
  void ScoreChanged(const Score::Change& change);
  bool PauseFor(engine::GameObject* screen);
  void RunDownRing(float seconds);
  engine::TweenPtr m_ScoreTween, m_BestTween;
  Score::Following m_ScoreFollowing;
  engine::SequencePtr m_Flight;
  int m_CoinsFlying = 0;  // counted, still on their way to the coin counter
  std::optional<Wiring> m_Links;
};
