#pragma once
// The best-score leaderboard ("RankUI"): the top places of "HighScore" in a scroll view, and the
// player's own row (rank text, profile name, local best score).
//
// Opened by the title (online or with an account), the HUD (online, while the game waits for a
// shot, paused first) and the result screen (online); Init asks the backend manager for the own
// rank and the top rows, whose replies arrive later through the app's views as MyRankText and
// RankNodeSet. Offline the reads are skipped: the screen shows the last own rank text, the name,
// the local best score and no rows.
#include <optional>
#include <string>
#include <vector>

#include "platform/SingleInstance.h"
#include "screens/online/OnlineScreenLinks.h"
#include "screens/ScreenInit.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
class RankNode;

class RankUI : public engine::SingleInstance<RankUI>, public ScreenInit {
 public:
  // Set in the scene: the list's rows are the RankNode children of `content`, in place order,
  // `rowHeight` apart from its top; the scroll view moves `content`.
  engine::GameObject* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  float rowHeight = 0;
  engine::Text* myRankTxt = nullptr;
  engine::Text* myNickNameTxt = nullptr;
  engine::Text* myScoreTxt = nullptr;
  // Shown while the list has no row to show (offline, or before the reply).
  engine::GameObject* emptyTxt = nullptr;

  // A row as it reads on the screen.
  struct ShownRow {
    std::string rank, name, score;
    bool operator==(const ShownRow&) const = default;
  };

  ~RankUI() override;
  // Handed by the scene builder once the screens are built (before the screen first opens).
  void Wire(const OnlineScreenLinks& links) { m_Links.emplace(links); }

  // Asks for the own rank and the top rows, shows the own row at once, the list at its top.
  void Init() override;
  // Shows row `index` with `rank` (already a rank text), `name` and `score` in decimal. An index
  // past the rows of the scene is dropped with a log line.
  void RankNodeSet(const std::string& rank, const std::string& name, int score, int index);
  // Closes the screen and hides every row; then by the screen stack's top: "GameUI" shows the
  // tap-to-continue overlay, nothing (opened from the title) shows the title marked active, any
  // other screen (the result screen) stays as it is.
  void Exit();

  // The rows shown now, in place order (what a headless run reads as the leaderboard).
  std::vector<ShownRow> ShownRows() const;
  std::vector<RankNode*> Rows() const;

 private:
  // Hides the empty-list text while a row is shown and sizes the list to its last shown row.
  void FitContent();
  std::optional<OnlineScreenLinks> m_Links;
};
