#pragma once
// The effects the board asks for: debris, merge streaks, bursts, the combo text, score pop-ups,
// flying coins, the changer's glow and the board's shake. Each takes a copy of its template from
// the pool, parents and places it, and lets the effect run; every effect gives itself back to
// the pool at its end. The board's effects go into its container, the HUD's into the HUD (which
// merges shake), debris under the controller.
#include <optional>

#include "data/GameTypes.h"
#include "platform/Math.h"

namespace engine {
class RectTransform;
}
class GameManager;
class GameScreens;
class PoolManager;
class Recycler;
class SequenceManager;
class BoardServices;

class BoardEffects {
 public:
  // The inactive scene objects the pools copy.
  struct Templates {
    Recycler* breakHexagon = nullptr;
    Recycler* merge = nullptr;
    Recycler* combo = nullptr;   // burst 1, on the board
    Recycler* combo2 = nullptr;  // burst 2, on the HUD
    Recycler* comboTxt = nullptr;
    Recycler* score = nullptr;
    Recycler* coin = nullptr;
    Recycler* glow = nullptr;
  };

  // The places and pictures come from the controller that owns this part.
  explicit BoardEffects(const GameManager& game) : m_Game(game) {}
  void Wire(PoolManager& pool, GameScreens& screens, SequenceManager& sequences, BoardServices& services);
  // Set by the scene builder.
  void SetTemplates(const Templates& templates) { m_Templates = templates; }
  const Templates& templates() const { return m_Templates; }

  void Break(engine::RectTransform* at, int num, int showNum);
  void Merge(engine::RectTransform* block, MergeCheck direction, int num);
  // The white burst of a turn's first merge step, on the HUD.
  void FirstBurst(engine::RectTransform* at);
  // The burst of a later step, on the board.
  void ComboBurst(engine::RectTransform* at);
  // A block bursting in its own colour (line breaks, the hammer).
  void Boom(engine::RectTransform* at, int num);
  void ComboText(engine::RectTransform* at, int combo);
  void Score(engine::RectTransform* at, int value);
  // A coin of `value`, already counted, flies from `from` (world) to the HUD coin counter.
  void Coin(engine::Vec2 from, int value);
  void Glow(engine::RectTransform* at);
  // The HUD shakes once at a time: a shake asked for while one runs is dropped.
  void Shake();

 private:
  struct Links {
    PoolManager& pool;
    GameScreens& screens;
    SequenceManager& sequences;
    BoardServices& services;
  };
  Recycler* Take(Recycler* tmpl, engine::RectTransform* parent, engine::RectTransform* at);
  const GameManager& m_Game;
  std::optional<Links> m_Links;
  Templates m_Templates;
};
