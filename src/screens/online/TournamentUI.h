#pragma once
// The tournament's lobby ("TournamentUI"): the current tournament's leaderboard, the player's
// round bests and total, the countdown to the next 00:00 UTC, and the play and retry buttons.
//
// Init fixes the countdown's target, asks the backend manager for the top 100 and the player's
// own entry (their replies arrive later as RankNodeSet and MyRankSet) and picks the round the
// play or retry button starts (GameManager.round): the next unplayed one, or, once all three
// have a best, the weakest (ties go to the later round), replayed after a rewarded ad.
// Offline the reads are skipped: the rows stay hidden and the rank texts keep their last values.
//
// The countdown is not restarted at midnight: past it the texts count below zero ("-00",
// "-01", ...) until the next Init.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "online/TournamentSession.h"
#include "platform/SingleInstance.h"
#include "screens/online/OnlineScreenLinks.h"
#include "screens/CoinsShown.h"
#include "screens/ScreenInit.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
class BackendManager;
class TmpLocalization;
class TournamentNode;

class TournamentUI : public engine::SingleInstance<TournamentUI>, public ScreenInit, public CoinsShown {
 public:
  // Set in the scene: the rows are the TournamentNode children of `content`, in place order,
  // `rowHeight` apart from its top; the scroll view moves `content`.
  engine::GameObject* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  float rowHeight = 0;
  engine::Image* myAvatarImg = nullptr;
  engine::Image* myLevelImg = nullptr;
  engine::Text* myNameTxt = nullptr;
  engine::Text* coinTxt = nullptr;
  engine::Text* myRankTxt = nullptr;
  engine::Text* myScoreTxt = nullptr;
  engine::Text* score1Txt = nullptr;
  engine::Text* score2Txt = nullptr;
  engine::Text* score3Txt = nullptr;
  engine::GameObject* playBtn = nullptr;
  engine::GameObject* retryBtn = nullptr;
  engine::Text* retryTxt = nullptr;
  engine::Color lowColor = engine::Color::Hex(0xE53935);
  // The colour of a round score that is not the weakest.
  engine::Color scoreColor = engine::Color::White();
  engine::Text* hourTxt = nullptr;
  engine::Text* minuteTxt = nullptr;
  engine::Text* secondTxt = nullptr;
  // Shown while the list has no row to show (offline, or before the reply).
  engine::GameObject* emptyTxt = nullptr;
  // Why rounds do not count now: offline (practice rounds only), or the last round's outcome
  // when it did not count; hidden otherwise.
  TmpLocalization* noteTmp = nullptr;

  // The countdown's target (Unix seconds, UTC) and the seconds left, as of the last frame.
  int64_t tomorrowTime = 0;
  int64_t timeSpan = 0;

  struct ShownRow {
    std::string name, score, avatar, level;  // the labels and the two pictures' sprite names
    bool operator==(const ShownRow&) const = default;
  };

  ~TournamentUI() override;
  // Handed by the scene builder once the screens are built (before the screen first opens). From
  // then on the lobby follows the tournament session: a new tournament for the player resets the
  // round scores (RoundScoreReset), the own entry rewrites the rank texts (MyRankSet) and the last
  // round's outcome the note (ShowNote), whether the lobby is shown or not.
  void Wire(const OnlineScreenLinks& links);

  void Init() override;
  // The countdown, while the lobby is shown.
  void Update() override;

  // A new tournament for this player (the reward step cleared the round bests): round 1 next,
  // every score "-" and white, the play button shown and the retry button hidden.
  void RoundScoreReset();
  void LevelUpdate();
  void CoinUpdate();
  void CoinReset();
  // The coin shop closed over the lobby.
  void ShowCoins() override { CoinReset(); }
  void ClearList();
  // Shows row `index` with `name`, `score`, avatar picture `avatar` and the level icon of
  // `trophy`. An index past the rows of the scene is dropped with a log line.
  void RankNodeSet(int avatar, int trophy, const std::string& name, int score, int index);
  // The player's rank text and total in this tournament ("-" for either without an entry).
  void MyRankSet();
  void SelectAvatar();
  void AvartarNickNameReset();
  void Coin();
  void Home();
  void Play();
  void Retry();
  void Help();
  void HelpOk();

  // The level icon index (0 to 14) of a trophy total.
  static int GetLevelIndex(int trophy);
  // The countdown's texts for `seconds` left: hours (the whole hours, so 24 at a day's start),
  // minutes and seconds, each of at least two digits, with a minus sign below zero.
  static std::array<std::string, 3> CountdownTexts(int64_t seconds);
  // The next 00:00 UTC after `utcNow`.
  static int64_t NextMidnight(int64_t utcNow);

  // The rows shown now, in place order; the round whose score is coloured (1 to 3, 0 for none).
  std::vector<ShownRow> ShownRows() const;
  int LowRound() const { return m_Low; }
  // The localisation key the note shows ("" while hidden).
  const std::string& NoteKey() const { return m_NoteKey; }
  static std::string NoteKeyOf(const BackendManager& backend);
  // The note as the round's outcome stands (followed from the session).
  void ShowNote();
  // Init has run at least once.
  bool Initialised() const { return m_Initialised; }
  std::vector<TournamentNode*> Rows() const;

 private:
  void ShowCountdown();
  void ShowRounds(const TournamentState& tm);
  void FitContent();
  int m_Low = 0;
  std::string m_NoteKey;
  bool m_Initialised = false;
  void Follow(TournamentSession::Change change);
  std::optional<OnlineScreenLinks> m_Links;
  TournamentSession::Following m_Following;
};
