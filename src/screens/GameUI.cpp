#include "screens/GameUI.h"

#include <algorithm>
#include <cmath>

#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

void GameUI::Awake() { Instance = this; }
void GameUI::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
GameUI::~GameUI() {
  if (Instance == this) Instance = nullptr;
}

void GameUI::Init() {
  ScoreUpdate(0, false);
  CoinTxtUpdate();
}

void GameUI::ScoreUpdate(int, bool best) {
  const int score = GameManager::Instance ? GameManager::Instance->score.GetInt() : 0;
  if (scoreTxt) scoreTxt->SetText(std::to_string(score));
  const int stored = BoardServices::BestScore();
  if (bestScoreTxt) bestScoreTxt->SetText("BEST " + std::to_string(best ? std::max(score, stored) : stored));
}

void GameUI::CoinTxtUpdate() {
  if (coinTxt) coinTxt->SetText(std::to_string(BoardServices::Coins()));
}

void GameUI::timerTxtUpdate(float seconds) {
  if (timerTxt) timerTxt->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds)))));
}

void GameUI::CoinItemReset() { CoinTxtUpdate(); }

void GameUI::ShowTimer(bool shown) {
  if (timerTxt) timerTxt->gameObject()->SetActive(shown);
}
