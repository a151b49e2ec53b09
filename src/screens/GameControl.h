#pragma once
// What the screens around a game read and call on the game controller. GameManagerControl
// serves it from the scene's GameManager; the screens reach it with scene().Get<GameControl>(),
// so they build and are tested with a fake in its place.
#include <string>

#include "data/ProgressTypes.h"

class GameControl {
 public:
  virtual ~GameControl() = default;

  // GameManager.m_State, previousState and m_Mode; the state changes through GameManager's
  // operations of the same names.
  virtual GameState State() const = 0;
  virtual GameState PreviousState() const = 0;
  virtual GameMode Mode() const = 0;
  virtual void Play() = 0;
  virtual void HoldForCountdown() = 0;
  virtual void GiveUp() = 0;

  // The game's score, the revives used in it and the stored best score it started with.
  virtual int Score() const = 0;
  virtual int ReviveCount() const = 0;
  virtual int BestScoreInit() const = 0;

  // GameManager.nextBlock: the next-block preview is bought for this game.
  virtual bool NextBlock() const = 0;
  virtual void SetNextBlock(bool on) = 0;
  // GameManager.bestScoreFlag and collectionFlag: a reward display is pending or open.
  virtual bool BestScoreFlag() const = 0;
  virtual void SetBestScoreFlag(bool on) = 0;
  virtual bool CollectionFlag() const = 0;
  virtual void SetCollectionFlag(bool on) = 0;
  // GameManager.b_ShowAd: an interstitial may be shown now.
  virtual bool ShowAdAllowed() const = 0;

  // The block picture of level `num` (capped at the last picture).
  virtual std::string BlockSprite(int num) const = 0;
  // Shows the touch hint (GameManager.touchImage).
  virtual void ShowTouchHint() = 0;

  virtual void GameStart() = 0;
  virtual void ClearGame() = 0;
  virtual void RetryGame() = 0;
  virtual void EndGame() = 0;
  virtual void ReviveGame() = 0;
  virtual void SaveProgress() = 0;
  virtual void ShowAdDelay() = 0;
};
