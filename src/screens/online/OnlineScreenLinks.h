#pragma once
// What the leaderboard and tournament screens work with, handed once by the scene builder: the
// player data whose profile (name, avatar, trophies) they show and change, the tournament session
// the lobby and the round result follow, the scene's avatar and level pictures (the game
// controller's `avatarSprites` and `levelSprites`), and the registry the screens' animations join.
#include <string>
#include <vector>

class GameDataManager;
class SequenceManager;
class TournamentSession;

struct OnlineScreenLinks {
  GameDataManager& data;
  TournamentSession& session;
  const std::vector<std::string>& avatarSprites;
  const std::vector<std::string>& levelSprites;
  SequenceManager& sequences;

  // The sprite names of avatar `index` and level icon `index` (an index outside the pictures shows
  // the first one; none without pictures).
  std::string AvatarSprite(int index) const;
  std::string LevelSprite(int index) const;
};
