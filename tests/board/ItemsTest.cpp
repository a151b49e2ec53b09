// The items in play on the real scene: the hammer's tap, swing, blow and settling, the number
// changer's tap and change, the hand-over to the item panel and the overlay, and the counters,
// which change only through the backend manager's operations and are saved at once.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/HammerSwing.h"
#include "board/ItemScreens.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/SoundManager.h"

namespace {

class ItemsTest : public BoardFixture {
 protected:
  ItemScreens* screens = nullptr;

  void SetUp() override {
    BoardFixture::SetUp();
    // The start-up's cover and title would take the touches meant for the blocks.
    UIExtension::DeactivateUI(UIManager::Instance->introUI);
    UIExtension::DeactivateUI(UIManager::Instance->titleUI);
    screens = ItemScreens::Instance;
    ASSERT_NE(screens, nullptr);
    ASSERT_NE(GameDataManager::Instance, nullptr);
  }

  void SetItems(int hammers, int changers) {
    GameDataManager::Instance->gameData.hammer.SetInt(hammers);
    GameDataManager::Instance->gameData.changer.SetInt(changers);
  }

  // A tap on the block standing at (x, y), through the touch input.
  void Tap(int x, int y) { runner.TapObject(*gm->GetMapPoint(x, y)->gameObject()); }

  // Runs until the item's work is done: no item being applied and every block at rest.
  void Settle() {
    EXPECT_TRUE(runner.RunUntil([&] { return !gm->ItemUsing() && !gm->AnyBlockBusy(); }, 10));
  }

  // Three 16s in row 6; a 2 between the first two; an 8 hanging from that 2 (and a 16); a 4
  // hanging only from the 16 at (4, 6).
  void ThreeSixteens() {
    Board({{0, 6, 3}, {1, 6, 0}, {2, 6, 3}, {4, 6, 3}, {2, 5, 2}, {4, 5, 1}});
  }
};

TEST_F(ItemsTest, HammerSmashesEveryEqualBlockAndTheOnesHangingOnlyFromThemRise) {
  SetItems(2, 0);
  ThreeSixteens();
  screens->HammerButton();
  ASSERT_EQ(gm->State(), GameState::ITEM);
  EXPECT_EQ(gm->PreviousState(), GameState::SHOOT);
  const int score = gm->Score();
  Tap(2, 6);
  EXPECT_TRUE(gm->ItemUsing());
  EXPECT_TRUE(HammerSwing::Instance->playing());
  EXPECT_EQ(BlockCount(), 6) << "nothing breaks before the swing ends";
  Settle();
  EXPECT_EQ(LevelAt(0, 6), -1);
  EXPECT_EQ(LevelAt(2, 6), -1);
  EXPECT_EQ(LevelAt(1, 6), 0);
  EXPECT_EQ(LevelAt(2, 5), 2) << "still hangs from the 2";
  EXPECT_EQ(LevelAt(4, 6), 1) << "the 4 rose into the smashed 16's cell";
  EXPECT_EQ(LevelAt(4, 5), -1);
  EXPECT_EQ(BlockCount(), 3);
  EXPECT_EQ(gm->Score(), score) << "smashed blocks score nothing";
  EXPECT_EQ(gm->State(), GameState::ITEM) << "settling in item mode keeps the mode";
  const auto& sounds = SoundManager::Instance->asked;
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Hammer"), sounds.end());
}

TEST_F(ItemsTest, TheSwingIsMirroredOverColumnsThreeAndFour) {
  Board({{2, 6, 0}, {3, 6, 1}, {4, 6, 2}});
  for (const auto& [x, mirrored] : {std::pair{2, false}, std::pair{3, true}, std::pair{4, true}}) {
    HammerSwing::Instance->StartAnimation(gm->GetMapPoint(x, 6)->m_Hexagon, {});
    EXPECT_EQ(HammerSwing::Instance->hammer->transform().localScale().x, mirrored ? -1 : 1) << "column " << x;
    EXPECT_EQ(HammerSwing::Instance->hammer->transform().position(), gm->GetMapPoint(x, 6)->transform().position());
  }
}

TEST_F(ItemsTest, TheSwingReportsItsEndOnceAndHidesTheHammer) {
  Board({{2, 6, 0}});
  int ends = 0;
  HammerSwing::Instance->StartAnimation(gm->GetMapPoint(2, 6)->m_Hexagon, [&] { ++ends; });
  EXPECT_TRUE(HammerSwing::Instance->hammer->activeSelf());
  runner.RunSeconds(HammerSwing::kSwingSeconds * 0.8f);
  EXPECT_EQ(ends, 0);
  runner.RunSeconds(HammerSwing::kSwingSeconds);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(HammerSwing::Instance->hammer->activeSelf());
}

// With the last hammer gone the panel closes and the overlay opens; with hammers left the blocks
// stay armed for another blow without pressing the button again.
class HammerLeft : public ItemsTest, public ::testing::WithParamInterface<int> {};

TEST_P(HammerLeft, AfterTheBlowTheLastHammerHandsOverAndOthersRearm) {
  const int hammers = GetParam();
  SetItems(hammers, 0);
  Board({{0, 6, 0}, {2, 6, 1}, {4, 6, 2}});
  screens->HammerButton();
  Tap(0, 6);
  Settle();
  EXPECT_EQ(gm->HammerCount(), hammers - 1);
  if (hammers == 1) {
    EXPECT_EQ(screens->itemPanel(), ItemScreens::Panel::None);
    EXPECT_TRUE(screens->continueShown());
    EXPECT_FALSE(gm->GetMapPoint(2, 6)->m_Hexagon->m_Img->raycastTarget);
    screens->TapContinue();
    EXPECT_EQ(gm->State(), GameState::SHOOT);
  } else {
    EXPECT_EQ(screens->itemPanel(), ItemScreens::Panel::Hammer);
    EXPECT_FALSE(screens->continueShown());
    Tap(4, 6);
    Settle();
    EXPECT_EQ(LevelAt(4, 6), -1) << "the second blow needs no button";
    EXPECT_EQ(gm->HammerCount(), 0);
  }
}
INSTANTIATE_TEST_SUITE_P(OneOrTwo, HammerLeft, ::testing::Values(1, 2));

// Taps that do nothing: during the swing (an item is being applied), with no hammer left, while a
// block still moves, and on a block that is not armed.
enum class Refusal { DuringSwing, NoHammer, BlockMoving, NotArmed };
class HammerRefusal : public ItemsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(HammerRefusal, TapDoesNothing) {
  const Refusal c = GetParam();
  SetItems(3, 0);
  Board({{0, 6, 0}, {2, 6, 1}, {4, 6, 2}});
  if (c != Refusal::NotArmed) screens->HammerButton();
  if (c == Refusal::NoHammer) SetItems(0, 0);
  if (c == Refusal::BlockMoving) gm->GetMapPoint(4, 6)->m_Hexagon->m_State = HexagonState::MOVE;
  if (c == Refusal::DuringSwing) {
    Tap(4, 6);
    ASSERT_TRUE(gm->ItemUsing());
  }
  Tap(2, 6);
  runner.RunSeconds(2);
  EXPECT_EQ(LevelAt(2, 6), 1);
  EXPECT_EQ(gm->HammerCount(), c == Refusal::DuringSwing ? 2 : c == Refusal::NoHammer ? 0 : 3);
}
INSTANTIATE_TEST_SUITE_P(Cases, HammerRefusal,
                         ::testing::Values(Refusal::DuringSwing, Refusal::NoHammer, Refusal::BlockMoving,
                                           Refusal::NotArmed));

// A game cleared while the hammer swings takes no blow: nothing is spent and nothing is armed.
TEST_F(ItemsTest, ClearingTheGameMidSwingCancelsTheBlow) {
  SetItems(2, 0);
  Board({{0, 6, 0}, {2, 6, 1}});
  screens->HammerButton();
  Tap(2, 6);
  ASSERT_TRUE(HammerSwing::Instance->playing());
  gm->ClearGame();
  Board({{2, 6, 1}});
  runner.RunSeconds(2);
  EXPECT_EQ(gm->HammerCount(), 2);
  EXPECT_FALSE(gm->ItemUsing());
  EXPECT_EQ(LevelAt(2, 6), 1);
  EXPECT_FALSE(gm->GetMapPoint(2, 6)->m_Hexagon->m_Img->raycastTarget);
  EXPECT_FALSE(HammerSwing::Instance->hammer->activeSelf());
}

TEST_F(ItemsTest, ButtonWithNoItemLeftOpensTheShopInPause) {
  SetItems(0, 0);
  Board({{2, 6, 0}});
  screens->HammerButton();
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  EXPECT_EQ(gm->PreviousState(), GameState::SHOOT);
  EXPECT_TRUE(screens->itemShopOpen());
  EXPECT_FALSE(gm->GetMapPoint(2, 6)->m_Hexagon->m_Img->raycastTarget);
}

// Arming for the changer replaces the hammer's handler, and switching keeps the state to return to.
TEST_F(ItemsTest, NumberTapHandsTheBlockToTheNumberChoice) {
  SetItems(2, 2);
  Board({{1, 6, 3}, {2, 6, 1}});
  screens->HammerButton();
  screens->NumberButton();
  ASSERT_EQ(screens->itemPanel(), ItemScreens::Panel::Number);
  EXPECT_EQ(gm->PreviousState(), GameState::SHOOT);
  Tap(2, 6);
  EXPECT_EQ(screens->numberTarget(), gm->GetMapPoint(2, 6)->m_Hexagon);
  EXPECT_FALSE(HammerSwing::Instance->playing());
  runner.RunSeconds(1);
  EXPECT_EQ(LevelAt(2, 6), 1);
  EXPECT_EQ(gm->HammerCount(), 2);
  EXPECT_EQ(gm->ChangerCount(), 2) << "tapping chooses nothing yet";
}

// The change: the block takes the chosen number and merges with its equal neighbour at once.
TEST_F(ItemsTest, ChangerReplacesTheNumberAndTheBlockMerges) {
  SetItems(0, 2);
  Board({{1, 6, 3}, {2, 6, 1}, {4, 6, 0}});
  screens->NumberButton();
  Tap(2, 6);
  Hexagon* target = screens->numberTarget();
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(gm->ChangeNumber(target, 3));
  EXPECT_EQ(target->num, 3);
  EXPECT_EQ(target->showNum, 16);
  EXPECT_FALSE(gm->ChangeNumber(gm->GetMapPoint(4, 6)->m_Hexagon, 2)) << "a second change while one runs";
  Settle();
  EXPECT_EQ(LevelAt(2, 6), 4) << "16 and 16 make 32";
  EXPECT_EQ(LevelAt(1, 6), -1);
  EXPECT_EQ(LevelAt(4, 6), 0);
  EXPECT_EQ(gm->ChangerCount(), 1);
  EXPECT_FALSE(screens->numberSelectOpen());
  EXPECT_EQ(screens->itemPanel(), ItemScreens::Panel::Number) << "a changer left: armed again";
  EXPECT_TRUE(gm->GetMapPoint(4, 6)->m_Hexagon->m_Img->raycastTarget);

  Tap(4, 6);
  ASSERT_TRUE(gm->ChangeNumber(screens->numberTarget(), 1));
  Settle();
  EXPECT_EQ(gm->ChangerCount(), 0);
  EXPECT_EQ(screens->itemPanel(), ItemScreens::Panel::None);
  EXPECT_TRUE(screens->continueShown());
}

// Counters go through the backend manager: the stored record holds the new count at once, and
// while offline the change is marked unsent.
TEST_F(ItemsTest, UsedItemsAreSavedAndMarkedUnsentWhileOffline) {
  SetItems(2, 2);
  BackendManager::Instance->loginState = LoginStates::OffLine;
  Board({{0, 6, 0}, {2, 6, 1}, {4, 6, 2}});
  screens->HammerButton();
  Tap(0, 6);
  Settle();
  screens->NumberButton();
  Tap(2, 6);
  ASSERT_TRUE(gm->ChangeNumber(screens->numberTarget(), 2));
  Settle();
  GameDataManager::Instance->gameData.hammer.SetInt(99);
  GameDataManager::Instance->gameData.changer.SetInt(99);
  GameDataManager::Instance->LoadGameData();
  EXPECT_EQ(gm->HammerCount(), 1);
  EXPECT_EQ(gm->ChangerCount(), 1);
  EXPECT_TRUE(BackendManager::OffData());
}

}  // namespace
