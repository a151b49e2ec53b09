// The pause screen's ways out and switches, and where the records screen returns to.
#include "app/screens/ScreenTable.h"
#include "screens/GameScreensFixture.h"

namespace {

struct PauseAndRecords : GameScreens {
  // Puts the controller into the state of a game paused during SHOOT, then opens and initialises
  // the screen. A test that needs another mode has to set it before this call.
  void Pause() {
    game.previous = GameState::SHOOT;
    game.state = GameState::PAUSE;
    Open(ui->pauseUI);
    pause->Init();
  }
};

TEST_F(PauseAndRecords, HomeSavesANormalGameAndEndsATournamentRound) {
  Open(ui->gameUI);
  Pause();
  EXPECT_FALSE(pause->Lock->activeSelf());
  bool completed = false;
  engine::SequencePtr running = sequences->CreateSequence();
  // Lasts five seconds, so the six seconds run after Home would complete it if it were still
  // alive.
  running->AppendInterval(5)->OnComplete([&] { completed = true; });
  calls.clear();
  pause->Home();
  EXPECT_EQ(calls, (Names{"Sfx Button Exit", "SaveProgress", "TitleUI.Init"}));
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  runner.RunSeconds(6);
  EXPECT_FALSE(completed);  // every registered sequence was killed

  // The second half repeats the way out in a tournament. Here Home asks for EndGame, saves
  // nothing, and closes just the pause screen, so the HUD stays on the stack.
  ui->uiList.clear();
  game.mode = GameMode::TOURNAMENT;
  Open(ui->gameUI);
  Pause();
  EXPECT_TRUE(pause->Lock->activeSelf());
  EXPECT_EQ(pause->homeState, "home/tm-pressed");
  calls.clear();
  pause->Home();
  EXPECT_EQ(calls, (Names{"Sfx Button Exit", "EndGame"}));
  EXPECT_EQ(ui->uiList, (Names{"GameUI"}));
}

TEST_F(PauseAndRecords, ResumeGoesThroughTheOverlayAndReplayRestarts) {
  Open(ui->gameUI);
  Pause();
  pause->Exit();
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "ContinueUI"}));
  // Exit does not resume play by itself: the state is still PAUSE while the overlay is open.
  EXPECT_EQ(game.state, GameState::PAUSE);
  // Closes the overlay by hand, so that the second pause lies directly over the HUD and Replay
  // leaves only that.
  UIExtension::DeactivateUI(ui->continueUI);
  Pause();
  calls.clear();
  pause->Replay();
  EXPECT_EQ(calls, (Names{"Sfx Button Play", "RetryGame"}));
  EXPECT_EQ(ui->uiList, (Names{"GameUI"}));
}

TEST_F(PauseAndRecords, SoundSwitchClicksBeforeFlippingAndIsStored) {
  bool onWhenClicked = false;
  // The hook reads the setting at the moment the effect is requested. Since the variable starts as
  // false, a true result proves both that the click was requested and that it came before the
  // flip.
  sounds.onEffect = [&](const std::string&) { onWhenClicked = GameSettingManager::Instance->sfx; };
  Pause();
  auto* picture = dynamic_cast<engine::Image*>(pause->sfxBtn->targetGraphic);
  EXPECT_EQ(picture->sprite, "sfx/on");
  pause->Sfx();
  EXPECT_TRUE(onWhenClicked);
  EXPECT_FALSE(GameSettingManager::Instance->sfx);
  // The fallback is 1, so reading 0 proves that a value was stored and not merely that the key is
  // absent.
  EXPECT_EQ(runner.prefs().GetInt("sfx", 1), 0);
  EXPECT_EQ(picture->sprite, "sfx/off");
  EXPECT_EQ(pause->sfxBtn->pressedSprite, "sfx/off-pressed");
}

TEST_F(PauseAndRecords, RecordsShowTheStoredRecordsAndReturnWhereTheyCameFrom) {
  data->recordData.play = 17;
  SetCoins(230);
  Open(ui->recordUI);
  record->Init();
  EXPECT_EQ(record->playTxt->text, "17");
  EXPECT_EQ(record->coinTxt->text, "230");

  // The screen below decides the way back: a running game returns under the overlay, an empty
  // stack leads to the title, and the result screen is simply uncovered.
  const struct {
    const char* under;  // the screen left open below the records ("" for none)
    Names after;
    bool titleActivated;
  } cases[] = {
      {"GameUI", {"GameUI", "ContinueUI"}, false},
      {"", {"TitleUI"}, true},
      {"ResultUI", {"ResultUI"}, false},
  };
  for (const auto& c : cases) {
    ui->uiList.clear();
    // The row with the empty stack turns the title on, so without this reset the ResultUI row
    // would find it still active and fail.
    title->SetTitleUIActivate(false);
    if (std::string(c.under) == "GameUI") Open(ui->gameUI);
    if (std::string(c.under) == "ResultUI") Open(ui->resultUI);
    Open(ui->recordUI);
    record->Exit();
    EXPECT_EQ(ui->uiList, c.after) << "over " << c.under;
    EXPECT_EQ(title->TitleUIActivate(), c.titleActivated) << "over " << c.under;
    EXPECT_FALSE(Called("TitleUI.Init"));
  }
}

}  // namespace

namespace {

// Back through the real input path acts on the screen on top, and never closes the reward
// pop-up or the boost offer.
TEST_F(GameScreens, BackOnEachScreenRunsItsOwnExit) {
  app::BindScreenStack(*ui);
  const struct {
    // A pointer to a member, so that the table names the screen and `ui->*c.screen` fetches the
    // object for each row.
    engine::GameObject* UIManager::*screen;
    bool hud;  // the HUD is open under it
    Names after;
  } cases[] = {
      {&UIManager::pauseUI, true, {"GameUI", "ContinueUI"}},
      {&UIManager::reviveUI, true, {"ResultUI"}},  // gives up: the HUD closes too
      {&UIManager::resultUI, false, {"TitleUI"}},
      {&UIManager::recordUI, true, {"GameUI", "ContinueUI"}},
      {&UIManager::coinShopUI, true, {"GameUI", "ContinueUI"}},
      {&UIManager::rewardUI, true, {"GameUI", "RewardUI"}},
      {&UIManager::boostUI, true, {"GameUI", "BoostUI"}},
  };
  for (const auto& c : cases) {
    ui->uiList.clear();
    // Clearing the list does not hide the objects. Earlier rows leave screens such as the overlay
    // or the result active, so they are switched off here to give each row the same start.
    for (engine::GameObject* s : {ui->titleUI, ui->continueUI, ui->resultUI, ui->reviveUI}) s->SetActive(false);
    // The HUD has to be opened first, because the screen opened last is the one on top that Back
    // acts on.
    if (c.hud) Open(ui->gameUI);
    Open(ui->*c.screen);
    runner.PressBack();
    EXPECT_EQ(ui->uiList, c.after) << (ui->*c.screen)->name();
  }

  ui->uiList.clear();
  Open(ui->resultUI);
  // Turns the icon's raycast off first; otherwise the last check could pass without Back having
  // restored anything.
  result->RayCastOff();
  Open(ui->rateUI);
  runner.PressBack();
  EXPECT_EQ(ui->uiList, (Names{"ResultUI"}));
  EXPECT_TRUE(result->adIcon->raycastTarget);  // the count-up went on
}

}  // namespace
