#pragma once
// The game controller: state and mode, score, the game-end rules, and the scene references the
// board shares (board, launcher, container, templates, pictures, colours, world measures). It is
// the face of the board's parts, each with its own state: the board's rules (BoardRules), the
// turn's counters (TurnFlow), the tournament round (RoundSession) and the effects
// (BoardEffects). Files by aspect: GameManager.cpp (creation, frame, board queries, blocks),
// GameManager_effects.cpp (effects), GameManager_turn.cpp (merge steps, settling, score),
// GameManager_end.cpp (clear, end, line breaks), GameManager_flow.cpp (start, revive, reward
// displays, snapshot), GameManager_items.cpp, GameManager_tutorial.cpp.
//
// The board container `mapParent` drifts down while the game waits for a shot (state SHOOT) at
// `downSpeed` canvas units per second; every landing lifts it by `firstUp` and every merge by
// `mergeUp` (MapUp). An offset of -724 or lower in SHOOT ends the game.
#include <optional>
#include <string>
#include <vector>

#include "board/BoardBlock.h"
#include "board/BoardEffects.h"
#include "board/BoardPlaces.h"
#include "board/BoardRules.h"
#include "board/BoardServices.h"
#include "board/GameManagerLinks.h"
#include "board/RoundSession.h"
#include "board/TurnFlow.h"
#include "data/GameProgressData.h"
#include "data/GameTypes.h"
#include "board/Vec3.h"
#include "platform/SingleInstance.h"
#include "platform/Math.h"
#include "platform/Random.h"

namespace engine {
class RectTransform;
class Image;
class GameObject;
class ParticleSystem;
}  // namespace engine
class Map;
class MapPoint;
class Score;
class GameScreens;
class Hexagon;
class ItemScreens;
class Recycler;
class Shooter;
struct MergeStep;

class GameManager : public engine::SingleInstance<GameManager> {
 public:
  static constexpr float kSunkOffset = -724;  // container offset that ends the game in SHOOT

  // ---- the game state ------------------------------------------------------------------------
  // m_State and previousState change only through these operations (Enter writes them, in one
  // place). The pauses come in pairs: PauseFor(state) remembers the state it leaves, Resume goes
  // back to it.
  GameState State() const { return m_State; }
  GameState PreviousState() const { return previousState; }
  // The first shot of a game, a round or a lesson step may be fired (FIRSTSHOOT).
  void Play();
  // The game waits in `state` (PAUSE, ITEM, EFFECT) and remembers the state it leaves.
  void PauseFor(GameState state);
  // Already waiting: waits in `state` instead, and still goes back to the state remembered.
  void PauseInstead(GameState state);
  // Back to the state the pause remembered.
  void Resume();
  // A tournament round waits in PAUSE for the HUD's countdown, which ends in Play.
  void HoldForCountdown();
  // A tournament round set up and not yet holding its seed (its launcher shows no pair).
  bool RoundSeedPending() const { return m_Round.SeedPending(); }
  // The round set up or being played began without a ticket: a practice round, counted nowhere.
  bool PracticeRound() const { return m_Round.Practice(); }
  // The ticket of the round set up or being played ("" without one, or before it has come).
  std::string RoundTicketInPlay() const { return m_Round.TicketInPlay(); }
  // The revive offer is declined: GAMEOVER, and the result follows.
  void GiveUp();
  // A situation laid out by hand (tests, vorrel-sim, the screenshots): the state as given, and
  // the state to go back to when named.
  void SetUpState(GameState state);
  void SetUpState(GameState state, GameState previous);


  // ---- the game ------------------------------------------------------------------------------
  // The mode is set by the title screen (NORMAL) or the tournament lobby (TOURNAMENT) before
  // GameStart; the round (1 to 3) by the tournament's screens.
  GameMode Mode() const { return m_Mode; }
  void SetMode(GameMode mode) { m_Mode = mode; }
  int Round() const { return round; }
  void SetRound(int r) { round = r; }
  int Score() const;
  int ReviveCount() const { return reviveCount; }
  // The stored best score when the game started (0: none yet), and whether this game has passed it.
  int BestScoreInit() const { return bestScoreInit; }
  bool BestScoreShow() const { return bestScoreShow; }
  int CollectNum() const { return collectNum; }
  // The tournament clock's seconds left.
  float TimeLeft() const { return time; }
  // The game has ended (a second end request does nothing until a revive, retry or new start).
  bool GameEnded() const { return endGame; }
  bool Warning() const { return warning; }
  bool ItemUsing() const { return itemUsing; }
  bool TutorialPlay() const { return tutorialPlay; }
  int TutorialState() const { return tutorialState; }
  // The next-block preview is unlocked for this game (the HUD's preview buttons).
  bool NextBlock() const { return nextBlock; }
  void SetNextBlock(bool on) { nextBlock = on; }
  // A best-score / collection reward display is pending or open; the reward screen clears them.
  bool BestScoreFlag() const { return bestScoreFlag; }
  void SetBestScoreFlag(bool on) { bestScoreFlag = on; }
  bool CollectionFlag() const { return collectionFlag; }
  void SetCollectionFlag(bool on) { collectionFlag = on; }
  // An interstitial may be shown (ShowAdDelay forbids one for a while).
  bool ShowAdAllowed() const { return b_ShowAd; }
  // The reward pop-up's contents in the order shown ("bestScore", "collection <level>"), for the
  // simulator and the tests.
  const std::vector<std::string>& RewardsShown() const { return rewardsShown; }
  // A game laid out by hand (tests, vorrel-sim, the screenshots), as SetUpState.
  void SetUpScore(int value);
  void SetUpReviveCount(int used) { reviveCount = used; }
  void SetUpBestScoreInit(int best) { bestScoreInit = best; }
  void SetUpCollectNum(int level) { collectNum = level; }
  void SetUpTimeLeft(float seconds) { time = seconds; }
  void SetUpGameEnded(bool ended) { endGame = ended; }
  void SetUpTutorial(bool play, int state) {
    tutorialPlay = play;
    tutorialState = state;
  }

  // ---- the scene -------------------------------------------------------------------------------
  // Placed once by the scene builder.
  void Place(const BoardPlaces& places) { m_Places = places; }
  void Place(const BoardLook& look) { m_Look = look; }
  void Place(const LessonPlaces& lesson) { m_Lesson = lesson; }
  void Place(const HudGroups& groups) { m_Hud = groups; }
  const BoardPlaces& Places() const { return m_Places; }
  const BoardLook& Look() const { return m_Look; }
  const LessonPlaces& Lesson() const { return m_Lesson; }
  const HudGroups& Hud() const { return m_Hud; }
  // World measures, refreshed every frame from the scene markers: `normal` (1 at the reference
  // scale) and `radius` (half a block's height), in world units.
  float Normal() const { return normal; }
  float Radius() const { return radius; }

  // The parts behind the controller. The rules are a view over the board, made when asked.
  BoardRules Rules() const { return BoardRules(m_Places.m_Map); }
  TurnFlow& Turn() { return m_Turn; }
  const TurnFlow& Turn() const { return m_Turn; }
  RoundSession& Session() { return m_Round; }
  const RoundSession& Session() const { return m_Round; }
  BoardEffects& Effects() { return m_Effects; }
  const BoardEffects& Effects() const { return m_Effects; }


  // Handed once by the scene builder, before the scene wakes (after the launcher is placed).
  void Wire(const GameManagerLinks& links);
  // The registry of the game's work-doing sequences (killed together when the game is left).
  SequenceManager& Sequences() const { return Links().sequences; }
  // The sound, music, vibration, coins and records the board asks for (made by Wire).
  BoardServices& Services() { return m_Services.value(); }
  const BoardServices& Services() const { return m_Services.value(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  ~GameManager() override;

  // Board queries.
  MapPoint* GetMapPoint(int index) const;
  MapPoint* GetMapPoint(int x, int y) const;
  MapPoint* GetTargetMapPoint(int x, int y, MergeCheck mergeCheck) const;
  // Lifts the container by `upScale` canvas units, never above its rest position (0, 0).
  void MapUp(float upScale);
  // The container's vertical offset (0 at rest, negative when sunk).
  float MapOffset() const;

  const std::string& BlockSprite(int level) const;
  engine::Color EffectColor(int level) const;

  // Blocks and effects.
  Hexagon* CreateHexagon(MapPoint* mapPoint, int num, engine::Vec2 force, const std::vector<Vec3>& movePos,
                         bool hasCoin);
  void CreateBreakHexagon(engine::RectTransform* hexaTran, int num, int showNum);
  void CreateMergeEffect(engine::RectTransform* hexaTran, MergeCheck mergeCheck, int num);
  void CreateComboEffect2(engine::RectTransform* hexaTran);
  void CreateComboEffect(engine::RectTransform* hexaTran);
  void CreateBoomEffect(engine::RectTransform* hexaTran, int num);
  void CreateComboTxtEffect(engine::RectTransform* hexaTran, int combo);
  void CreateScoreEffet(engine::RectTransform* hexaTran, int score);
  void CreateCoinEffect(engine::Vec2 startWorldPos);
  void CreateGlowEffect(engine::RectTransform* hexaTran);
  void ShakeMap();

  // Turn (GameManager_turn.cpp). What one merge step did (Hexagon::Change) brings its coins,
  // shake, combo, sound, lift, score, number range, collection count and streaks.
  void Merged(Hexagon& survivor, const MergeStep& step);
  void CheckMove();
  void CheckTop(int x, int y);
  void CheckTop2(int x, int y);
  void SetRightTop(int x, int y);
  void SetLeftTop(int x, int y);
  // The connectivity marking of CheckMove alone (steps 3 to 6), for the tests.
  void MarkHanging();
  void AddScore(int i);
  void NumRangeChange(int num);
  void ShowColletion();

  // Start and end (GameManager_end.cpp).
  void GameStart();
  void ClearGame();
  void RetryGame();
  void EndGame();
  void ReviveGame();
  void GoResult();
  void GoRevive();
  void GoTournamentResult();
  void BreakLine(int y);
  void BreakLine(int x, int y);
  void FindBreakLine();
  void ShowAdDelay();
  // A fresh NORMAL game straight into FIRSTSHOOT (what the boost screen's play will do).
  void StartNormalGame();

  // Items (GameManager_items.cpp). Block taps while armed; the blow at the end of the swing and
  // the settling 0.5 s later; the number choice's change of a block. Counts are read from the
  // player data and changed only through BackendManager.
  void HammerTap(Hexagon* block);
  void NumberTap(Hexagon* block);
  void DelayCheckMove();
  void DelayHammerItem();
  // The number choice's work on the block: false (nothing done) while an item is being applied
  // or with no changer left.
  bool ChangeNumber(Hexagon* block, int level);
  // Every block on the board receives touches and is armed for the hammer (or the changer).
  void ArmBlocks(bool hammer);
  void SetBlocksTouchable(bool touchable);
  // The blocks standing on (or reserved for) the playable cells.
  std::vector<Hexagon*> BoardHexagons() const;
  bool AnyBlockBusy() const;
  int HammerCount() const;
  int ChangerCount() const;
  // Ends an item's work in progress (the swing, the settling after a blow or a change) without
  // its effect: a game being cleared takes no hammer blow and re-arms nothing.
  void ClearItems();

  // Tutorial (GameManager_tutorial.cpp).
  enum class TutoState { NONE = 0, SHOOT = 1 };  // the values of tutorialState
  void TutorialOneSet();
  void TutorialTwoSet();
  void SkipBtn();
  void TutorialBtn();
  Hexagon* CreateTutorialHexagon(int num, int index);
  // The lesson's check of a landing shot; false when the shot is taken back (nothing merges).
  bool TutorialLanding(Hexagon* block);
  // Settling during the lesson (in place of the turn's end).
  void TutorialCheckMove();
  // Whether the lesson has been completed (stored in the player data; true without a store).
  bool TutorialDone() const;

  // Puts a block straight on its cell, at rest: the one way a block is placed without a shot
  // (a saved game, the lesson's boards, a board laid out by hand). The cell's old block goes
  // back to the pool; a block saved before it landed lands now (the board lifts as after a
  // landing). nullptr, with a log line, for a cell off the board.
  Hexagon* PlaceBlock(const HexagonData& block);

  // Direct board set-up (before play) and reading, for the simulator and the tests.
  void SetUpBoard(const std::vector<BoardBlock>& blocks);
  std::vector<BoardBlock> RestingBlocks() const;
  bool IsAtRest() const;

  // Game flow (GameManager_flow.cpp): the snapshot of an unfinished NORMAL game and its resume.
  // Where GameStart puts the timer group before a round's countdown slides it in.
  static constexpr engine::Vec2 kTimerStartPosition{200, 100};
  static constexpr float kTournamentSeconds = 180;
  static constexpr float kShowAdPause = 180;
  void SaveProgress();
  // The same snapshot when a turn has settled or an item has been applied, so that a game ended
  // without the pause notice (killed, out of battery) resumes from there; its file write runs off
  // the main thread.
  void SaveSettledTurn();
  void OnApplicationPause(bool paused) override;

 private:
  // The game (see the accessors above).
  GameMode m_Mode = GameMode::NORMAL;
  int reviveCount = 0;
  int bestScoreInit = 0;
  bool bestScoreShow = false;
  bool nextBlock = false;
  int collectNum = 8;
  bool bestScoreFlag = false;
  bool collectionFlag = false;
  bool b_ShowAd = true;
  int round = 1;
  float time = 0;
  bool endGame = false;
  bool warning = false;
  bool itemUsing = false;
  bool tutorialPlay = false;
  int tutorialState = 0;
  Hexagon* tutoHexa = nullptr;  // the block fired in the lesson
  std::vector<std::string> rewardsShown;
  float normal = 1;
  float radius = 0.45f;
  BoardPlaces m_Places;
  BoardLook m_Look;
  LessonPlaces m_Lesson;
  HudGroups m_Hud;
  // Fills the progress record; false when this game is not saved (see GameProgressManager).
  bool TakeSnapshot();
  void RefreshMeasures();
  void UpdateWarning();
  void Drift(float dt);
  void BreakBlock(MapPoint* cell);
  void ShowBestScore();
  // The round's first frame of play (the pair was dealt from its seed when it was fixed).
  void BeginRound();
  TurnFlow m_Turn;
  RoundSession m_Round;
  BoardEffects m_Effects{*this};
  std::optional<BoardServices> m_Services;
  void HammerBlow(Hexagon* block, const std::vector<Hexagon*>& collected);
  void ChangeFlash(Hexagon* block);
  void DelayNumberItem();
  void SetMarkers(const std::vector<engine::Vec2>& positions);
  void StopMarkers();
  void PointHintAt(int index);
  engine::Vec2 m_TouchRest{};  // the hint's place outside the lesson
  bool m_TouchRestKnown = false;
  void ShowHudGroups(bool normal);
  // ClearGame's part for the flow: the saved NORMAL game and the reward displays still waiting.
  void ClearFlow();
  bool StartTutorialIfDue();
  void StartFresh();
  void ResumeSaved();
  // The one writer of the state.
  void Enter(GameState state);
  void Enter(GameState state, GameState previous);
  GameState m_State = GameState::NONE;
  GameState previousState = GameState::NONE;
  // What the builder handed (Wire); a controller never wired stops at its first use.
  const GameManagerLinks& Links() const { return m_Links.value(); }
  // The score model (the player data's): this controller is its one writer.
  ::Score& TheScore() const;
  std::optional<GameManagerLinks> m_Links;
  // The screens above the board (the HUD, the game-end and reward screens).
  GameScreens& Screens() const { return Links().screens; }
  // The items' side of those screens.
  ItemScreens& Items() const { return Links().items; }
  engine::RoutineHandle m_BestScoreRoutine = 0;
  engine::RoutineHandle m_CollectionRoutine = 0;
};
