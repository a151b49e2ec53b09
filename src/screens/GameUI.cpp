/*
 * Draws the in-game HUD from the game controller, the player data and the score model, and holds
 * the game while something covers it. Init lays the HUD out for a game; from then on score changes
 * arrive through Follow, and the coin label shows the stored total less the coins still flying. A
 * bought preview runs through StartFlight, which ends by resuming play or, in a tournament, by
 * starting the countdown that begins play. The pause, record, rank and coin buttons pause the game
 * before their screen opens. Wire must come before any of this.
 */
#include "screens/GameUI.h"

#include <algorithm>
#include <cmath>

#include "board/GameManager.h"
#include "board/ItemScreens.h"
#include "board/Hexagon.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "board/Shooter.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "online/RankText.h"
#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "screens/CoinShopUI.h"
#include "screens/PauseUI.h"
#include "screens/RecordUI.h"
#include "screens/ScreenParts.h"
#include "screens/TimerText.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/TmpLocalization.h"
#include "services/SequenceManager.h"
#include "services/Sounds.h"

namespace {

// In any other state, PAUSE included, a button that asks this opens and buys nothing.
bool InPlay(const GameManager& game) {
  return game.State() == GameState::FIRSTSHOOT || game.State() == GameState::SHOOT;
}

void Sfx(engine::Scene& scene, const std::string& name) { scene.Get<Sounds>().SfxPlay(name); }

void SetLauncherUiTouch(GameManager& game, bool on) {
  if (game.Places().m_Shooter) game.Places().m_Shooter->uiTouch = on;
}

void ShowTouchHint(GameManager& game) {
  if (game.Places().touchImage) game.Places().touchImage->gameObject()->SetActive(true);
}

int Stored(const CoinScreenLinks& links, Y2DataEncrypt GameData::*field) {
  return (links.data.gameData.*field).GetInt();
}

// A count-up of `label` from `from` to `to`; earlier count-ups on the same label keep running
// until they end, so the last one started writes last.
engine::TweenPtr CountUp(engine::Text* label, int from, int to, float seconds) {
  if (!label) return nullptr;
  // The getter and the setter share this number, so it lives on the heap for as long as the tween
  // holds them.
  auto value = std::make_shared<int>(from);
  // The label is the tween's target, which is how Kill(label) in Init and ScoreChanged finds a
  // running count-up.
  return engine::To([value] { return *value; },
                    [value, label](int v) {
                      *value = v;
                      label->SetText(std::to_string(v));
                    },
                    to, seconds)
      ->SetTarget(label)
      ->SetLink(label->gameObject());
}

}  // namespace

GameUI::~GameUI() = default;

std::string GameUI::RoundCaptionKey() const {
  const GameManager& game = Game();
  // The order decides: a pending ticket comes before practice, and practice before the round's
  // name. Round 2 gives "Round2", while a number outside 1 to 3 gives an empty key, which the
  // callers take as leaving the caption's key alone.
  if (game.RoundSeedPending() && Links().backend.AskingRoundTicket()) return "TmConnecting";
  if (game.PracticeRound()) return "TmPracticeRound";
  const int round = game.Round();
  return round >= 1 && round <= 3 ? "Round" + std::to_string(round) : "";
}

void GameUI::ShowRoundCaption() {
  if (!roundTmp || Game().Mode() != GameMode::TOURNAMENT) return;
  const std::string key = RoundCaptionKey();
  // An unchanged key is not localised again, so repeated calls cost little.
  if (key.empty() || key == roundTmp->key) return;
  roundTmp->key = key;
  roundTmp->Localize();
}

void GameUI::Init() {
  m_CoinsFlying = 0;  // a flight of the game before was killed with it
  // A count-up of the game before (a restart within its 1.019 s) would write its old score
  // over this game's labels.
  for (engine::Text* label : {scoreTxt, bestScoreTxt})
    if (label) scene().tweens().Kill(label);
  // The preview is either owned or on offer, so the slot and the three offer pieces are shown in
  // opposition.
  const bool bought = Game().NextBlock();
  ScreenParts::Show(nextBlock, bought);
  ScreenParts::Show(nextBlockAd, !bought);
  ScreenParts::Show(nextBlockCoin, !bought);
  ScreenParts::Show(nextBlockHide, !bought);

  const bool tournament = Game().Mode() == GameMode::TOURNAMENT;
  if (tournament) {
    if (roundTmp) {
      // An empty key keeps the caption's present one, but the text is localised all the same,
      // unlike in ShowRoundCaption.
      if (const std::string key = RoundCaptionKey(); !key.empty()) roundTmp->key = key;
      roundTmp->Localize();
    }
    // The time left now becomes the bar's full length. It is set before the clock writes its
    // value, so the bar starts full.
    if (timeSlider) timeSlider->SetMaxValue(Game().TimeLeft());
    timerTxtUpdate(Game().TimeLeft());
  } else {
    ScreenParts::Show(rankObj, true);
    ScreenParts::SetLabel(rankTxt, GetRankText(Links().backend.myRank));
    if (bestScoreRectTran) bestScoreRectTran->SetAnchoredPosition(kBestScorePosition);
    if (coinRectTran) coinRectTran->SetAnchoredPosition(kCoinPosition);
    if (nextRectTran) {
      nextRectTran->SetAnchoredPosition(kNextStripPosition);
      nextRectTran->SetSizeDelta(kNextStripSize);
    }
    if (nextPRectTran) nextPRectTran->SetAnchoredPosition({0, 0});
    // A resumed game may already be past the stored best: 500 points against a best of 300 shows
    // 500.
    ScreenParts::SetLabel(bestScoreTxt, std::max(Game().Score(), Links().BestScore()));
  }
  ScreenParts::SetLabel(scoreTxt, Game().Score());
  CoinItemReset();
}

void GameUI::timerTxtUpdate(float t) {
  const TimerTexts texts = TimerTextsFor(t);
  ScreenParts::SetLabel(minuteTxt, texts.minute);
  ScreenParts::SetLabel(secondTxt, texts.second);
  ScreenParts::SetLabel(millisecondTxt, texts.millisecond);
  if (timeSlider) timeSlider->SetValue(t);
  // Rounded up, so 4.2 s reads 5 and 0 appears only when the time is out; a negative time also
  // reads 0.
  if (timerTxt) timerTxt->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, t)))));
}

void GameUI::Follow(Score& score) {
  // The handle is kept because the callback captures this HUD, and OnDestroy stops it through that
  // handle.
  m_ScoreFollowing = score.Follow([this](const Score::Change& change) { ScoreChanged(change); });
}

void GameUI::ScoreChanged(const Score::Change& change) {
  if (!change.counted) {
    // A count-up still running would write the score before over this one.
    if (scoreTxt) scene().tweens().Kill(scoreTxt);
    ScreenParts::SetLabel(scoreTxt, change.score);
    return;
  }
  ScoreUpdate(change.previous, change.pastBest, change.score);
}

void GameUI::ScoreUpdate(int previousScore, bool best, int score) {
  m_ScoreTween = CountUp(scoreTxt, previousScore, score, kCountUpSeconds);
  // Past the best, both labels run over the same numbers and end equal. Otherwise the stored best
  // is written at once.
  if (best) m_BestTween = CountUp(bestScoreTxt, previousScore, score, kCountUpSeconds);
  else ScreenParts::SetLabel(bestScoreTxt, Links().BestScore());
}

// Stored coins already include those in flight: 250 stored with 30 flying shows 220.
void GameUI::CoinTxtUpdate() { ScreenParts::SetLabel(coinTxt, Links().Coins() - m_CoinsFlying); }

void GameUI::CoinsFlying(int coins) {
  m_CoinsFlying += coins;
  CoinTxtUpdate();
}

// Floored at 0, as a negative count would make the label show more than is stored. The label is
// not written here, so the caller follows with CoinTxtUpdate.
void GameUI::CoinsLanded(int coins) { m_CoinsFlying = std::max(0, m_CoinsFlying - coins); }

void GameUI::CoinItemReset() {
  CoinTxtUpdate();
  ScreenParts::SetLabel(HammerTxt, Stored(Links(), &GameData::hammer));
  ScreenParts::SetLabel(NumberTxt, Stored(Links(), &GameData::changer));
}

void GameUI::ShowTimer(bool shown) { ScreenParts::Show(timerGroup, shown); }

// ---- preview flight ---------------------------------------------------------------------------

void GameUI::StartFlight(bool tournament) {
  ScreenParts::Show(nextBlockAd, false);
  ScreenParts::Show(nextBlockCoin, false);
  ScreenParts::Show(nextBlockHide, false);
  ScreenParts::Show(nextBlockAnimObject, true);
  // A flight still running is stopped first, so that two do not move the same picture.
  if (m_Flight) {
    m_Flight->Kill();
    Links().sequences.DeleteSequence(m_Flight);
    m_Flight = nullptr;
  }
  auto finish = [this, tournament] {
    Links().sequences.DeleteSequence(m_Flight);
    m_Flight = nullptr;
    ScreenParts::Show(nextBlockAnimObject, false);
    if (tournament) {
      ScreenParts::Show(nextBlock, true);
      CountDownAnimStart();
      return;
    }
    Game().Resume();
    // Read after Resume, so this is the state play came back to and not PAUSE.
    if (Game().State() == GameState::FIRSTSHOOT) ShowTouchHint(Game());
    ScreenParts::Show(nextBlock, true);
    SetLauncherUiTouch(Game(), false);
  };
  engine::RectTransform* rect = nextBlockAnimRectTran;
  // Without a picture to fly the finish runs at once; otherwise the game would stay paused.
  if (!rect) {
    finish();
    return;
  }
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
  // The slot gives its position even while hidden, as finish is what shows it. With no slot the
  // picture stays in place and only changes size.
  const engine::Vec2 target = nextBlock ? nextBlock->transform().position() : rect->position();
  m_Flight = Links().sequences.CreateSequence();
  // The default size of 130 x 112 grows to 169 x 145.6 by 0.5 s, then rests for 0.3 s before the
  // move and the shrinking start together.
  m_Flight->Insert(0, engine::DOSizeDelta(*rect, nextBlockSize * 1.3f, 0.5f))
      ->Insert(0.8f, engine::DOMove(*rect, target, 0.7f))
      ->Insert(0.8f, engine::DOSizeDelta(*rect, {40, 35}, 0.7f))
      ->OnComplete(finish);
}

void GameUI::NextBlockAnim() {
  // The Resume at the end of the flight undoes this pause.
  Game().PauseFor(GameState::PAUSE);
  StartFlight(false);
}

// No pause is needed here, since this flight ends in the countdown, which starts play itself.
void GameUI::NextBlockAnim2() { StartFlight(true); }

void GameUI::RemoveNextBlock() {
  ScreenParts::Show(nextBlockAd, false);
  ScreenParts::Show(nextBlockCoin, false);
  ScreenParts::Show(nextBlockHide, false);
  ScreenParts::Show(nextBlock, true);
}

// ---- countdown --------------------------------------------------------------------------------

void GameUI::CountDownAnimStart() {
  Sfx(scene(), "Round_Count");
  count = 3;
  ScreenParts::Show(countDownObj, true);
  if (countDownImg) countDownImg->fillAmount = 1;
  RunDownRing(kFirstCountDelay);
  ScreenParts::SetLabel(countTxt, count);
  Invoke("CountDown", kFirstCountDelay, [this] { CountDown(); });
}

// The countdown picture's own animation: its ring runs down over each digit's time.
void GameUI::RunDownRing(float seconds) {
  if (!countDownImg) return;
  // The ring's earlier tween has to go, or it would keep pulling down the ring just refilled for
  // the next digit.
  scene().tweens().Kill(countDownImg);
  engine::DOFillAmount(*countDownImg, 0, seconds)->SetEase(engine::Ease::Linear);
}

void GameUI::CountDown() {
  // Lowered before the test, so calls one and two show 2 and 1, and the third reaches 0 and starts
  // play. The waits of 1 + 1.05 + 1.05 s make up the 3.1 s.
  --count;
  if (count > 0) {
    ScreenParts::SetLabel(countTxt, count);
    if (countDownImg) countDownImg->fillAmount = 1;
    RunDownRing(kCountDelay);
    Invoke("CountDown", kCountDelay, [this] { CountDown(); });
    return;
  }
  SetLauncherUiTouch(Game(), false);
  ScreenParts::Show(countDownObj, false);
  Game().Play();
  ShowTouchHint(Game());
  engine::GameObject* timer = Game().Hud().g_timer ? Game().Hud().g_timer : timerGroup;
  if (timer) {
    engine::RectTransform& rect = timer->transform();
    engine::DOAnchorPos(rect, kTimerShownPosition, 0.5f)->SetEase(engine::Ease::OutBounce);
  }
}

// ---- buttons ----------------------------------------------------------------------------------

// A screen the scene does not have yet would leave the game in PAUSE with nothing on top to
// close: without one the game goes on.
bool GameUI::PauseFor(engine::GameObject* screen) {
  if (!screen) return false;
  Game().PauseFor(GameState::PAUSE);
  UIExtension::ActivateUI(screen);
  return true;
}

void GameUI::Pause() {
  if (!InPlay(Game())) return;
  Sfx(scene(), "Button Click");
  // Init runs only if PauseFor opened the screen, so a missing one is not asked for its component.
  if (PauseFor(Links().ui.pauseUI)) scene().Get<PauseUI>().Init();
}

void GameUI::Record() {
  if (!InPlay(Game())) return;
  Sfx(scene(), "Button Click");
  if (PauseFor(Links().ui.recordUI)) scene().Get<RecordUI>().Init();
}

void GameUI::Rank() {
  // Offline the press is dropped before the click sound.
  if (Links().backend.loginState == LoginStates::OffLine) return;
  Sfx(scene(), "Button Click");
  if (!InPlay(Game())) return;
  if (PauseFor(Links().ui.rankUI)) Links().ui.InitOpened(ScreenId::Rank);
}

void GameUI::Coin() {
  Sfx(scene(), "Button Click");
  // The click is heard even when the state then keeps the shop closed.
  if (!InPlay(Game())) return;
  if (PauseFor(Links().ui.coinShopUI)) scene().Get<CoinShopUI>().Init();
}
// The item buttons belong to the items' controller: it checks the state, arms the blocks and
// opens the item panel or, with none left, the item shop.
void GameUI::Hammer() {
  scene().Get<ItemScreens>().HammerButton();
}

void GameUI::Number() {
  scene().Get<ItemScreens>().NumberButton();
}

void GameUI::NextBlockCoin() {
  if (!InPlay(Game())) return;
  Sfx(scene(), "Button Click");
  // With 99 coins the shop opens and nothing is charged or bought; 100 is enough. After a visit to
  // the shop the player has to press again.
  if (Links().Coins() < kNextBlockPrice) {
    Coin();
    return;
  }
  Game().SetNextBlock(true);
  NextBlockAnim();
  Links().Spend(kNextBlockPrice);
  // Written after Spend, so the label shows the lowered total.
  CoinTxtUpdate();
}

void GameUI::NextBlockAd() {
  if (!InPlay(Game())) return;
  // The preview is granted in the callback, by the same steps as a purchase but with no coins
  // spent.
  scene().Get<AdManager>().ShowRewardedAd([this] { FreeNextBlockEvent(); });
}

void GameUI::FreeNextBlockEvent() {
  Game().SetNextBlock(true);
  NextBlockAnim();
}

void GameUI::TapContinue() {
  if (Game().Places().m_Map) {
    // A single block in a state other than NONE makes the tap do nothing. The overlay stays open,
    // so the player can tap again once the board is still.
    for (const MapPoint* p : Game().Places().m_Map->mapPoints)
      if (p && p->m_Hexagon && p->m_Hexagon->m_State != HexagonState::NONE) return;
  }
  // The items' controller keeps its own record of the overlay (it opens it after an item) and
  // resumes the game.
  scene().Get<ItemScreens>().TapContinue();
  Links().ui.Close(ScreenId::Continue);
}
