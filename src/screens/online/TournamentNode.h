#pragma once
// One row of the tournament's leaderboard: level icon, avatar, display name and total. The row
// shows no place number: its place in the lobby's list is the rank. The lobby fills and shows
// the rows (TournamentUI.RankNodeSet).
#include "platform/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TournamentNode : public engine::Component {
 public:
  // Set in the scene.
  engine::Image* levelImg = nullptr;
  engine::Image* avatarImg = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* scoreTxt = nullptr;
};
