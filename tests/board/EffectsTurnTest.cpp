// The effects of a whole turn on the real board: the first merge bursts white on the HUD, later
// ones burst on the board, and the combo text waits for the turn's end.
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/PoolManager.h"
#include "platform/ui/ParticleSystem.h"
#include "board/effects/ComboEffect.h"

namespace {

class EffectsTurnTest : public BoardFixture {
 protected:
  // The first active copy of the template's pool, or null.
  Recycler* ActiveCopy(Recycler* tmpl) const {
    for (Recycler* copy : PoolManager::Instance->objectPools[tmpl])
      if (copy->gameObject()->activeSelf()) return copy;
    return nullptr;
  }
};

TEST_F(EffectsTurnTest, FirstMergeBurstsWhiteOnTheHudLaterOnesOnTheBoardComboTextAtTheEnd) {
  // A fired 4 under a 4 under an 8: two merges, ending with 16 in the top cell.
  Board({{2, 6, 2}, {2, 5, 1}});
  MapPoint* cell = gm->GetMapPoint(2, 4);
  gm->CreateHexagon(cell, 1, {}, {Vec3(cell->transform().position(), 0)}, false);
  const int turns = gm->Turn().settledTurns();
  int frame = 0, hudBurst = -1, boardBurst = -1, comboText = -1, settled = -1;
  engine::Color hudColor;
  while (frame < 600 && settled < 0) {
    runner.Tick();
    ++frame;
    if (Recycler* fx = ActiveCopy(gm->Effects().templates().combo2); fx && hudBurst < 0) {
      hudBurst = frame;
      hudColor = fx->gameObject()->GetComponent<ComboEffect>()->ps->startColor;
      EXPECT_EQ(fx->transform().parent(), gm->Places().gameUITran);
    }
    if (Recycler* fx = ActiveCopy(gm->Effects().templates().combo); fx && boardBurst < 0) {
      boardBurst = frame;
      EXPECT_EQ(fx->transform().parent(), gm->Places().mapParent);
    }
    if (ActiveCopy(gm->Effects().templates().comboTxt) && comboText < 0) comboText = frame;
    if (gm->Turn().settledTurns() > turns) settled = frame;
  }
  ASSERT_GT(settled, 0);
  EXPECT_EQ(gm->Turn().lastTurnCombo(), 2);
  EXPECT_EQ(LevelAt(2, 6), 3);
  ASSERT_GT(hudBurst, 0);
  ASSERT_GT(boardBurst, 0);
  EXPECT_LT(hudBurst, boardBurst);
  EXPECT_EQ(hudColor, engine::Color::White());
  EXPECT_EQ(comboText, settled);
}

}  // namespace
