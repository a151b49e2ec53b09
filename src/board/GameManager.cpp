/*
 * Runs the board's frame loop and puts blocks on the board, handing board queries, turn counters,
 * the round and the effects to the parts set up in Wire. A frame may sink the container, end the
 * game by offset or by clock, and then finishes with the warning check. Blocks enter in two ways:
 * CreateHexagon fires one from the launcher and moves the game to CHECK, which halts the drift,
 * while PlaceBlock sets one on its cell and leaves the game state alone. Both take the block from
 * the pool and link block and cell to each other.
 */
#include "board/GameManager.h"

#include <algorithm>

#include "board/BreakHexagon.h"
#include "board/Hexagon.h"
#include "board/Shooter.h"
#include "data/GameProgressData.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "board/PoolManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ParticleSystem.h"
#include "board/GameScreens.h"
#include "board/ItemScreens.h"

void GameManager::Awake() {
  itemUsing = false;
  scene().input().multiTouchEnabled = false;
  scene().targetFrameRate = 60;
}

GameManager::~GameManager() = default;

void GameManager::Wire(const GameManagerLinks& links) {
  m_Links.emplace(links);
  // The services must exist before the effects are wired two lines below, because that call
  // dereferences m_Services.
  m_Services.emplace(BoardServices::Links{links.sound, links.settings, links.data, links.backend});
  m_Round.Wire(scene(), links.backend, links.screens, m_Places.m_Shooter);
  m_Effects.Wire(links.pool, links.screens, links.sequences, *m_Services);
}

void GameManager::Start() {
  // Update has not refreshed the measures yet, so without this call the set-up below would run
  // with the defaults 1 and 0.45.
  RefreshMeasures();
  if (m_Places.m_Map) m_Places.m_Map->SetMap();
  if (m_Places.m_Shooter) m_Places.m_Shooter->PrepareDot();
}

void GameManager::RefreshMeasures() {
  if (m_Places.normalPoint) normal = m_Places.normalPoint->position().x;
  if (m_Places.radiusPoint) radius = m_Places.radiusPoint->position().x;
}

// Frame: measures, then (outside the tutorial) the drift, the sunk-board rule and the
// tournament clock, then the dead-line warning.

void GameManager::Update() {
  m_Round.Frame(m_Mode == GameMode::TOURNAMENT, round);
  RefreshMeasures();
  const float dt = scene().clock().deltaTime();
  if (!tutorialPlay) {
    Drift(dt);
    // When this ends the game the state leaves SHOOT, so clockRuns, read afterwards, is false and
    // the clock cannot end the game again in the same frame.
    if (m_State == GameState::SHOOT && MapOffset() <= kSunkOffset) EndGame();
    const bool clockRuns = m_State == GameState::FIRSTSHOOT || m_State == GameState::SHOOT ||
                           m_State == GameState::CHECK;
    // A round paused past what the server takes can no longer count: it ends as soon as it
    // goes on, and its result says why.
    if (m_Mode == GameMode::TOURNAMENT && clockRuns && m_Round.recorder().Elapsed(scene()) > RoundRecord::kMaxFrames) {
      // Returning here skips the clock tick and the countdown, so the warning has to be updated
      // before leaving.
      EndGame();
      UpdateWarning();
      return;
    }
    if (m_Mode == GameMode::TOURNAMENT && clockRuns) {
      m_Round.recorder().CountClockTick();
      time -= dt;
      if (time > 0) {
        Screens().HudTimer(time);
      } else {
        // The last step usually overshoots: 0.01 s left minus a frame of 0.016 s gives -0.006, so
        // both the stored time and the HUD are set to exactly 0.
        time = 0;
        Screens().HudTimer(0);
        EndGame();
      }
    }
  }
  UpdateWarning();
}

// The board sinks only while the game waits for the player's shot: a turn in flight or merging
// never loses ground, and a stalled board reaches the sunk offset after |kSunkOffset| / downSpeed
// seconds of waiting.
void GameManager::Drift(float dt) {
  if (!m_Places.mapParent || m_State != GameState::SHOOT || m_Look.downSpeed <= 0) return;
  const engine::Vec2 p = m_Places.mapParent->anchoredPosition();
  m_Places.mapParent->SetAnchoredPosition({p.x, p.y - m_Look.downSpeed * dt});
}

void GameManager::UpdateWarning() {
  if (!m_Places.m_Map || !m_Places.waringLine) return;
  // One cell stands for the height of the last row: with lastRow 6 and width 5 the index is 31.
  MapPoint* cell = m_Places.m_Map->GetMapPoint(m_Places.m_Map->lastRow * m_Places.m_Map->width + 1);
  if (!cell) return;
  const bool below = cell->transform().position().y < m_Places.waringLine->position().y;
  // The warning flag makes both branches act only on a crossing. Without it the particles, the
  // warning object and the music pitch would be set again on each frame spent below the line.
  if (below && !warning) {
    if (m_Places.line1) m_Places.line1->Play();
    if (m_Places.waringObj) m_Places.waringObj->SetActive(true);
    warning = true;
    Services().MusicPitch(1.5f);
  } else if (!below && warning) {
    if (m_Places.line1) m_Places.line1->Stop();
    if (m_Places.waringObj) m_Places.waringObj->SetActive(false);
    warning = false;
    Services().MusicPitch(1);
  }
}

MapPoint* GameManager::GetMapPoint(int index) const { return Rules().Cell(index); }
MapPoint* GameManager::GetMapPoint(int x, int y) const { return Rules().Cell(x, y); }
MapPoint* GameManager::GetTargetMapPoint(int x, int y, MergeCheck mergeCheck) const {
  return Rules().Neighbour(x, y, mergeCheck);
}

// A lift that does not reach the rest position still lifts: with the drift, a board sunk by more
// than one lift must be able to climb back shot by shot.
void GameManager::MapUp(float upScale) {
  if (!m_Places.mapParent) return;
  const float y = m_Places.mapParent->anchoredPosition().y + upScale;
  // The cap at 0 is the rest position: a lift of 50 takes -100 to -50, but takes -30 to 0 rather
  // than 20.
  m_Places.mapParent->SetAnchoredPosition({0, std::min(0.0f, y)});
}

float GameManager::MapOffset() const { return m_Places.mapParent ? m_Places.mapParent->anchoredPosition().y : 0; }

const std::string& GameManager::BlockSprite(int level) const {
  // The function returns a reference, so the empty name needs static storage to outlive the call.
  static const std::string kNone;
  if (m_Look.blockSprites.empty()) return kNone;
  // Levels outside the list use its nearest end: with 10 pictures, level 12 takes index 9 and
  // level -1 takes index 0.
  return m_Look.blockSprites[std::clamp(level, 0, static_cast<int>(m_Look.blockSprites.size()) - 1)];
}

engine::Color GameManager::EffectColor(int level) const {
  if (m_Look.effectColor.empty()) return engine::Color::White();
  return m_Look.effectColor[std::clamp(level, 0, static_cast<int>(m_Look.effectColor.size()) - 1)];
}

Hexagon* GameManager::CreateHexagon(MapPoint* mapPoint, int num, engine::Vec2, const std::vector<Vec3>& movePos,
                                    bool hasCoin) {
  if (!mapPoint) return nullptr;
  Enter(GameState::CHECK);
  auto* h = Links().pool.GetObject<Hexagon>(m_Places.hexagonObj, m_Places.mapParent);
  if (!h) return nullptr;
  m_Turn.Fired(h);
  h->transform().SetLocalScale(1);
  h->transform().SetSizeDelta(m_Look.hexagonSize);
  h->transform().SetPosition(m_Places.m_Shooter ? m_Places.m_Shooter->transform().position() : engine::Vec2{});
  h->first = false;
  if (h->m_col) h->m_col->isTrigger = false;
  h->m_mapPoint = mapPoint;
  h->ShowLabel(true);
  h->SetImage(num);
  h->Shoot(movePos);
  h->SetCoin(hasCoin);
  // The target cell holds the block from the moment of firing, while it is still on its way, so
  // the cell counts as taken before the landing.
  mapPoint->m_Hexagon = h;
  return h;
}

Hexagon* GameManager::PlaceBlock(const HexagonData& d) {
  MapPoint* cell = GetMapPoint(d.index);
  // A cell can exist and still lie past the playable ones, so the index is checked against both.
  if (!cell || !m_Places.m_Map || d.index >= m_Places.m_Map->playableCells()) {
    engine::Log::Write("GameManager: a block names no cell of the board (" + std::to_string(d.index) + ")");
    return nullptr;
  }
  // The old block goes back first, since overwriting the cell's pointer below would leave it on
  // the board with no cell.
  if (cell->m_Hexagon) cell->RecycleHexagon();
  auto* h = Links().pool.GetObject<Hexagon>(m_Places.hexagonObj, m_Places.mapParent);
  if (!h) return nullptr;
  h->transform().SetLocalScale(1);
  h->transform().SetSizeDelta(m_Look.hexagonSize);
  h->transform().SetPosition(cell->transform().position());
  cell->SetUse(true);
  cell->m_Hexagon = h;
  h->m_mapPoint = cell;
  h->x = cell->x;
  h->y = cell->y;
  h->m_State = d.state;
  h->DeactivateRb();
  if (h->m_col) h->m_col->isTrigger = true;
  h->ShowLabel(true);
  h->SetImage(d.num);
  h->SetCoin(d.hasCoin);
  h->first = d.first;
  // Setting the flag after the lift keeps a block from being counted as landing twice.
  if (!h->first) {
    MapUp(m_Look.firstUp);
    h->first = true;
  }
  return h;
}

void GameManager::SetUpBoard(const std::vector<BoardBlock>& blocks) {
  if (!m_Places.m_Map) return;
  m_Places.m_Map->Clear();
  for (const BoardBlock& b : blocks) PlaceBlock({b.index, b.num, true, b.hasCoin, b.state});
  // PlaceBlock leaves lastRow alone, so it is worked out once here, after the blocks are in place;
  // UpdateWarning reads it on the next frame.
  m_Places.m_Map->lastRow = m_Places.m_Map->GetLastRow();
  m_Places.m_Map->DrawMap();
}

std::vector<BoardBlock> GameManager::RestingBlocks() const { return Rules().Resting(); }

bool GameManager::IsAtRest() const { return m_State != GameState::CHECK && m_Places.m_Map && !Rules().AnyBusy(); }
