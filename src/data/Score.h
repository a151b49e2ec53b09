#pragma once
// The game's score and the stored best it is measured against. The score is written only by the
// game controller: a merge's points (Add), and a new, resumed or laid-out game (Set). The best is
// the stored game data's, read here. Every change of the score is announced once, after it holds
// its new value, with the score before it, so that a follower can count up from one to the other.
#include "data/Y2DataEncrypt.h"
#include "platform/Followers.h"

struct GameData;

class Score {
 public:
  struct Change {
    int previous = 0, score = 0;
    int best = 0;           // the stored best
    bool counted = false;   // points were added; else the score was set (shown at once)
    bool pastBest = false;  // counted against the best, and the score is now above it
  };
  using Followers = engine::Followers<const Change&>;
  using Follower = Followers::Follower;
  // Following lasts as long as this handle (or until the score is gone, whichever ends first).
  using Following = Followers::Following;

  explicit Score(const GameData& data) : m_Data(data) {}

  int value() const { return m_Score.GetInt(); }
  int best() const;

  // Adds `points`; `againstBest`: this game's score counts against the stored best (NORMAL).
  Change Add(int points, bool againstBest);
  void Set(int score);

  [[nodiscard]] Following Follow(Follower follower) { return m_Followers.Add(std::move(follower)); }

 private:
  const GameData& m_Data;
  Y2DataEncrypt m_Score{0};
  Followers m_Followers;
};
