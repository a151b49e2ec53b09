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
#include "board/BoardRules.h"
#include "board/BoardServices.h"
#include "board/GameManagerLinks.h"
#include "board/RoundSession.h"
#include "board/TurnFlow.h"
#include "data/Y2DataEncrypt.h"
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

  // Game.
  GameMode m_Mode = GameMode::NORMAL;
  Y2DataEncrypt score{0};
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

  // The parts behind the controller. The rules are a view over the board, made when asked.
  BoardRules Rules() const { return BoardRules(m_Map); }
  TurnFlow& Turn() { return m_Turn; }
  const TurnFlow& Turn() const { return m_Turn; }
  RoundSession& Round() { return m_Round; }
  const RoundSession& Round() const { return m_Round; }
  BoardEffects& Effects() { return m_Effects; }
  const BoardEffects& Effects() const { return m_Effects; }

  // Scene references.
  Shooter* m_Shooter = nullptr;
  Map* m_Map = nullptr;
  engine::RectTransform* mapParent = nullptr;
  engine::RectTransform* gameUITran = nullptr;
  engine::RectTransform* coinTran = nullptr;
  engine::RectTransform* waringLine = nullptr;
  engine::GameObject* waringObj = nullptr;
  engine::ParticleSystem* line1 = nullptr;  // the warning sparks along the dead line
  engine::Image* touchImage = nullptr;
  engine::RectTransform* touchTran = nullptr;
  // The lesson's overlay (GameManager_tutorial.cpp): its root, 5 target markers, the skip
  // button, the info panel with its two texts, the praise, and the block fired in the lesson.
  engine::GameObject* tutorial = nullptr;
  std::vector<engine::RectTransform*> targetRectTrans;
  std::vector<engine::Image*> targetImages;
  engine::GameObject* skipBtn = nullptr;
  engine::GameObject* g_tutorialInfo = nullptr;
  engine::GameObject* tutorialInfo1 = nullptr;
  engine::GameObject* tutorialInfo2 = nullptr;
  engine::GameObject* goodjob = nullptr;
  Hexagon* tutoHexa = nullptr;
  engine::RectTransform* normalPoint = nullptr;
  engine::RectTransform* radiusPoint = nullptr;
  // The block's template (an inactive scene object the pool copies); the effects' are theirs.
  Recycler* hexagonObj = nullptr;
  // Pictures and colours: level n uses entry min(n, 18).
  std::string mapSprite;
  std::vector<std::string> blockSprites;
  std::vector<engine::Color> effectColor;
  // The tournament screens' pictures: one per avatar index, and the 15 level icons (index 0 to
  // 14, by trophy total).
  std::vector<std::string> avatarSprites;
  std::vector<std::string> levelSprites;
  // Scene values (see app/SceneValues.h for what they are set to and why).
  float firstUp = 0;
  float mergeUp = 0;
  float radiusControl = 1;
  float downSpeed = 0;
  engine::Vec2 hexagonSize{134, 116};
  // World measures, refreshed every frame from the scene markers.
  float normal = 1;
  float radius = 0.45f;

  // Handed once by the scene builder, before the scene wakes (after the launcher is placed).
  void Wire(const GameManagerLinks& links);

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

  // Game flow (GameManager_flow.cpp): the HUD groups GameStart shows and hides, the snapshot of
  // an unfinished NORMAL game and its resume.
  engine::GameObject* g_rank = nullptr;
  engine::GameObject* g_score = nullptr;
  engine::GameObject* g_bestScore = nullptr;
  engine::GameObject* g_nextBlock = nullptr;
  engine::GameObject* g_coin = nullptr;
  engine::GameObject* g_round = nullptr;
  engine::GameObject* g_timer = nullptr;
  // Where GameStart puts the timer group before a round's countdown slides it in.
  static constexpr engine::Vec2 kTimerStartPosition{200, 100};
  static constexpr float kTournamentSeconds = 180;
  static constexpr float kShowAdPause = 180;
  // The reward pop-up's contents in the order shown ("bestScore", "collection <level>"), for the
  // simulator and the tests.
  std::vector<std::string> rewardsShown;
  void SaveProgress();
  // The same snapshot when a turn has settled or an item has been applied, so that a game ended
  // without the pause notice (killed, out of battery) resumes from there; its file write runs off
  // the main thread.
  void SaveSettledTurn();
  // Puts one saved block back on its cell; nullptr for a cell off the board.
  void OnApplicationPause(bool paused) override;

 private:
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
  void StartFresh();
  void ResumeSaved();
  // The one writer of the state.
  void Enter(GameState state);
  void Enter(GameState state, GameState previous);
  GameState m_State = GameState::NONE;
  GameState previousState = GameState::NONE;
  // What the builder handed (Wire); a controller never wired stops at its first use.
  const GameManagerLinks& Links() const { return m_Links.value(); }
  std::optional<GameManagerLinks> m_Links;
  // The screens above the board (the HUD, the game-end and reward screens).
  GameScreens& Screens() const { return Links().screens; }
  // The items' side of those screens.
  ItemScreens& Items() const { return Links().items; }
  engine::RoutineHandle m_BestScoreRoutine = 0;
  engine::RoutineHandle m_CollectionRoutine = 0;
};
