/*
 * Changes the guarded score and tells followers the values before and after.
 */
#include "data/Score.h"

#include "data/GameData.h"

int Score::best() const { return m_Data.bestScore.GetInt(); }

Score::Change Score::Add(int points, bool againstBest) {
  Change change{value(), 0, best(), true, false};
  m_Score.AddInt(points);
  change.score = value();
  // Equalling the best is not enough: 500 against 500 stays false, 502 passes.
  change.pastBest = againstBest && change.score > change.best;
  m_Followers.Tell(change);
  return change;
}

void Score::Set(int score) {
  Change change{value(), score, best(), false, false};
  m_Score.SetInt(score);
  m_Followers.Tell(change);
}
