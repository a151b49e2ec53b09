#pragma once
// One row of the best-score leaderboard: place, display name and score. The rows live under the
// leaderboard's list, one per place; the leaderboard fills and shows them (RankUI.RankNodeSet).
#include "platform/Component.h"

namespace engine {
class Text;
}

class RankNode : public engine::Component {
 public:
  // Set in the scene.
  engine::Text* rankTxt = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* scoreTxt = nullptr;
};
