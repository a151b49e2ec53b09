// The tournament's screens in the whole scene: the lobby's round picks, countdown and rows, the
// level icons, the avatar screen's nickname rule, the round result's way back to the lobby with
// its interstitial, the reward screen's row, the retry after a rewarded ad, the first visit, and
// Back on each.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "board/GameManager.h"
#include "board/Shooter.h"
#include "data/GameDataManager.h"
#include "fakes/FakeBackend.h"
#include "online/BackendManager.h"
#include "screens/online/AvatarUI.h"
#include "screens/online/TournamentResult.h"
#include "screens/online/TournamentRewardUI.h"
#include "screens/online/TournamentUI.h"
#include "screens/online/WholeSceneFixture.h"
#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "screens/BoostUI.h"
#include "screens/TitleUI.h"
#include "screens/GameUI.h"
#include "screens/UIManager.h"
#include "services/SoundManager.h"
#include "services/TmpLocalization.h"

namespace {

using Names = std::vector<std::string>;
using Texts = std::array<std::string, 3>;

constexpr int64_t kMidnight = 1798761600;  // 2027-01-01 00:00 UTC

class TournamentScreens : public WholeSceneFixture {
 protected:
  TournamentUI* lobby = nullptr;

  // Online with an account, past the first visit.
  void SetUp() override {
    BootToTitle();
    lobby = TournamentUI::Instance;
    ASSERT_TRUE(lobby && TitleUI::Instance);
    backend->loginState = LoginStates::OnLine;
    backend->haveID = true;
    backend->SetChangeNick(true);
    data->pfData.name = "Mina";
  }
  void Rounds(int r1, int r2, int r3) {
    backend->round1.SetInt(r1);
    backend->round2.SetInt(r2);
    backend->round3.SetInt(r3);
  }
  // The lobby from the title, as its tournament button opens it.
  void Enter() {
    TitleUI::Instance->Tournament();
    ASSERT_EQ(ui->Peek(), "TournamentUI");
  }
  Texts Scores() const { return {lobby->score1Txt->text, lobby->score2Txt->text, lobby->score3Txt->text}; }
  Texts Countdown() const { return {lobby->hourTxt->text, lobby->minuteTxt->text, lobby->secondTxt->text}; }
  int Calls(const std::string& route) const {
    int n = 0;
    for (const auto& c : service.calls) n += c.route == route;
    return n;
  }
};

TEST(TournamentTables, LevelIconsFollowTheTrophyTotal) {
  const struct {
    int trophy, level;
  } cases[] = {{-5, 0},    {0, 0},      {19, 0},     {20, 1},     {49, 1},     {50, 2},     {100, 3},
               {199, 3},   {200, 4},    {500, 5},    {1000, 6},   {1500, 7},   {2000, 8},   {3000, 9},
               {4000, 10}, {6000, 11},  {9000, 12},  {14999, 12}, {15000, 13}, {29999, 13}, {30000, 14},
               {2000000000, 14}};
  for (const auto& c : cases) EXPECT_EQ(TournamentUI::GetLevelIndex(c.trophy), c.level) << c.trophy;
}

TEST(TournamentTables, CountdownTextsCarryTheSignOfTheTimeLeft) {
  const struct {
    int64_t seconds;
    Texts texts;
  } cases[] = {{2 * 3600 + 3 * 60 + 9, {"02", "03", "09"}}, {86400, {"24", "00", "00"}},
               {86399, {"23", "59", "59"}},                 {0, {"00", "00", "00"}},
               {-5, {"00", "00", "-05"}},                   {-(3600 + 2 * 60 + 3), {"-01", "-02", "-03"}},
               {-(100 * 3600), {"-100", "00", "00"}}};
  for (const auto& c : cases) EXPECT_EQ(TournamentUI::CountdownTexts(c.seconds), c.texts) << c.seconds;
  EXPECT_EQ(TournamentUI::NextMidnight(kMidnight), kMidnight + 86400);
  EXPECT_EQ(TournamentUI::NextMidnight(kMidnight - 1), kMidnight);
  EXPECT_EQ(TournamentUI::NextMidnight(kMidnight + 86399), kMidnight + 86400);
}

TEST_F(TournamentScreens, TheLobbyPlaysTheNextRoundThenRetriesTheWeakest) {
  const engine::Color low = lobby->lowColor, plain = lobby->scoreColor;
  const struct {
    int r1, r2, r3;
    int round, lowRound;
    Texts scores;
    const char* retry;  // nullptr: the play button instead
  } cases[] = {{0, 0, 0, 1, 0, {"-", "-", "-"}, nullptr},
               {500, 0, 0, 2, 0, {"500", "-", "-"}, nullptr},
               {500, 300, 0, 3, 0, {"500", "300", "-"}, nullptr},
               {0, 300, 0, 3, 0, {"-", "300", "-"}, nullptr},  // round 2 counts even before round 1
               {500, 300, 300, 3, 3, {"500", "300", "300"}, "3R"},
               {300, 300, 500, 2, 2, {"300", "300", "500"}, "2R"},
               {100, 300, 200, 1, 1, {"100", "300", "200"}, "1R"},
               {400, 400, 400, 3, 3, {"400", "400", "400"}, "3R"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.r1) + " " + std::to_string(c.r2) + " " + std::to_string(c.r3));
    Rounds(c.r1, c.r2, c.r3);
    Enter();
    EXPECT_EQ(gm->round, c.round);
    EXPECT_EQ(Scores(), c.scores);
    EXPECT_EQ(lobby->LowRound(), c.lowRound);
    engine::Text* texts[] = {lobby->score1Txt, lobby->score2Txt, lobby->score3Txt};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(texts[i]->color, i + 1 == c.lowRound ? low : plain) << i;
    EXPECT_EQ(lobby->playBtn->activeSelf(), c.retry == nullptr);
    EXPECT_EQ(lobby->retryBtn->activeSelf(), c.retry != nullptr);
    if (c.retry) {
      EXPECT_EQ(lobby->retryTxt->text, c.retry);
    }
    lobby->Home();
    EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  }
  // The reward step's reset: round 1 next, every score "-" and plain again.
  Rounds(500, 300, 300);
  Enter();
  lobby->RoundScoreReset();
  EXPECT_EQ(gm->round, 1);
  EXPECT_EQ(Scores(), (Texts{"-", "-", "-"}));
  EXPECT_EQ(lobby->score3Txt->color, plain);
  EXPECT_TRUE(lobby->playBtn->activeSelf());
  EXPECT_FALSE(lobby->retryBtn->activeSelf());
}

TEST_F(TournamentScreens, TheCountdownRunsBelowZeroUntilTheLobbyIsInitialisedAgain) {
  runner.clock().SetUtc(kMidnight + 86400 - (2 * 3600 + 3 * 60 + 9));
  Enter();
  EXPECT_EQ(Countdown(), (Texts{"02", "03", "09"}));
  runner.RunSeconds(2);
  EXPECT_EQ(Countdown(), (Texts{"02", "03", "07"}));
  runner.clock().SetUtc(kMidnight + 86400 + 65);  // past midnight, the lobby still open
  runner.Tick();
  EXPECT_EQ(Countdown(), (Texts{"00", "-01", "-05"}));
  lobby->Home();
  Enter();
  EXPECT_EQ(Countdown(), (Texts{"23", "58", "55"}));
}

TEST_F(TournamentScreens, RowsShowTheirPlayersPicturesAndTheListClearsAtEachOpening) {
  Enter();
  EXPECT_GE(lobby->Rows().size(), 100u);
  EXPECT_TRUE(lobby->ShownRows().empty());
  EXPECT_TRUE(lobby->emptyTxt->activeSelf());
  EXPECT_EQ(Calls("/v1/leaderboard/top"), 1);
  EXPECT_EQ(Calls("/v1/leaderboard/around"), 1);
  lobby->RankNodeSet(7, 19, "NovaStar", 9000, 0);
  lobby->RankNodeSet(30, 30000, "Jun", 800, 1);  // no such avatar: the first picture
  lobby->RankNodeSet(-1, 20, "Mina", 700, 2);
  lobby->RankNodeSet(0, 0, "Late", 1, static_cast<int>(lobby->Rows().size()));  // past the list: dropped
  using Row = TournamentUI::ShownRow;
  EXPECT_EQ(lobby->ShownRows(), (std::vector<Row>{{"NovaStar", "9000", "avatar/7", "level/0"},
                                                  {"Jun", "800", "avatar/0", "level/14"},
                                                  {"Mina", "700", "avatar/0", "level/1"}}));
  EXPECT_FALSE(lobby->emptyTxt->activeSelf());
  EXPECT_FLOAT_EQ(lobby->content->transform().sizeDelta().y, 3 * lobby->rowHeight);
  lobby->Home();
  Enter();
  EXPECT_TRUE(lobby->ShownRows().empty());
  EXPECT_EQ(Calls("/v1/leaderboard/top"), 2);  // each opening reads the board again
}

TEST_F(TournamentScreens, TheOwnRowShowsTheProfileAndTheCurrentEntryOnly) {
  data->pfData.avatar = 4;
  data->pfData.trophy = 640;
  data->gameData.coin.SetInt(2350);
  backend->tmRank = 12;
  backend->tmRankTxt = "12nd";
  backend->tmScore = 4200;
  Enter();
  EXPECT_EQ(lobby->myAvatarImg->sprite, "avatar/4");
  EXPECT_EQ(lobby->myLevelImg->sprite, "level/5");
  EXPECT_EQ(lobby->myNameTxt->text, "Mina");
  EXPECT_EQ(lobby->coinTxt->text, "2350");
  EXPECT_EQ(lobby->myRankTxt->text, "12nd");
  EXPECT_EQ(lobby->myScoreTxt->text, "4200");
  // No entry in this tournament: the total of an earlier one is not shown as this one's.
  backend->tmRank = -1;
  backend->tmRankTxt = "-";
  lobby->MyRankSet();
  EXPECT_EQ(lobby->myScoreTxt->text, "-");
}

// The lobby and the round result follow the manager's tournament session: its own entry, a
// reward's reset and the last round's outcome show without anyone refreshing the screens.
TEST_F(TournamentScreens, TheLobbyAndTheRoundResultFollowTheSession) {
  Rounds(500, 300, 200);
  Enter();
  ASSERT_EQ(Scores(), (Texts{"500", "300", "200"}));
  ASSERT_EQ(gm->round, 3);  // the weakest, to retry
  backend->m_BackendId = "00000000000000A1";
  engine::BackendReply own;
  own.body = {{"version", 4}, {"entries", {{{"accountId", "00000000000000A1"}, {"position", 2}, {"value", 1000}}}}};
  service.Answer(static_cast<size_t>(service.Last("/v1/leaderboard/around")), own);
  runner.Tick();
  EXPECT_EQ(lobby->myRankTxt->text, BackendManager::GetRankText(3));
  EXPECT_EQ(lobby->myScoreTxt->text, "1000");

  backend->currentTmVersion = 5;
  backend->ResetTmData();
  EXPECT_EQ(Scores(), (Texts{"-", "-", "-"}));
  EXPECT_TRUE(lobby->playBtn->activeSelf());
  EXPECT_FALSE(lobby->retryBtn->activeSelf());
  EXPECT_EQ(gm->round, 1);

  backend->SetRoundOutcome(BackendManager::RoundOutcome::TournamentEnded);
  EXPECT_EQ(lobby->NoteKey(), "TmEnded");
  EXPECT_EQ(TournamentResult::Instance->NoteKey(), "TmEnded");
}

TEST_F(TournamentScreens, ANicknameOfOneOrTwoCharactersIsIgnoredTheAvatarAlwaysApplied) {
  const struct {
    const char* typed;
    bool applied;
  } cases[] = {{"", false}, {"A", false}, {"Jo", false}, {"가나", false}, {"Joe", true}, {"가나다", true}};
  AvatarUI* avatar = AvatarUI::Instance;
  ASSERT_TRUE(avatar);
  int index = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    data->pfData.name = "Mina";
    Enter();
    lobby->SelectAvatar();
    ASSERT_EQ(ui->Peek(), "AvatarUI");
    EXPECT_EQ(avatar->nicknameIntput->text(), "Mina");  // the profile name to edit
    const int names = Calls("/v1/profile/display-name"), avatars = Calls("/v1/profile/avatar-url");
    avatar->SelectToggle(index);
    avatar->nicknameIntput->SetText(c.typed);
    avatar->ClickChange();
    EXPECT_EQ(ui->Peek(), "TournamentUI");
    EXPECT_EQ(data->pfData.avatar, index);
    EXPECT_EQ(Calls("/v1/profile/avatar-url"), avatars + 1);
    EXPECT_EQ(data->pfData.name, c.applied ? c.typed : "Mina");
    EXPECT_EQ(Calls("/v1/profile/display-name"), names + (c.applied ? 1 : 0));
    // The lobby shows the choice at once, and the stored profile holds it.
    EXPECT_EQ(lobby->myAvatarImg->sprite, "avatar/" + std::to_string(index));
    EXPECT_EQ(lobby->myNameTxt->text, data->pfData.name);
    EXPECT_EQ(Sounds().back(), "Button Exit");
    lobby->Home();
    ++index;
  }
  // Opened again, the screen starts from the profile: its avatar's toggle is the one on.
  Enter();
  lobby->SelectAvatar();
  EXPECT_EQ(avatar->currentSelection(), avatar->toggles[static_cast<size_t>(data->pfData.avatar)]);
}

TEST_F(TournamentScreens, TheFirstVisitOffersTheAvatarScreenAndTheHelpOnce) {
  backend->SetChangeNick(false);
  TitleUI::Instance->Tournament();
  EXPECT_EQ(ui->uiList, (Names{"TournamentUI", "AvatarUI", "HelpUI"}));
  EXPECT_TRUE(backend->ChangeNick());
  ui->BackButton(ui->Peek());  // the help's Back is its OK
  EXPECT_EQ(ui->uiList, (Names{"TournamentUI", "AvatarUI"}));
  ui->BackButton(ui->Peek());  // the avatar screen's Back confirms it
  EXPECT_EQ(ui->uiList, (Names{"TournamentUI"}));
  ui->BackButton(ui->Peek());  // the lobby's Back goes home
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  TitleUI::Instance->Tournament();
  EXPECT_EQ(ui->uiList, (Names{"TournamentUI"}));
}

TEST_F(TournamentScreens, TheRetryPlaysTheWeakestRoundOnlyAfterTheRewardedAd) {
  AdManager& ads = *AdManager::Instance;
  Rounds(500, 300, 300);
  Enter();
  ads.SetRewardedAvailable(false);
  lobby->Retry();
  EXPECT_EQ(ui->Peek(), "TournamentUI");  // no ad, no game
  ads.SetRewardedAvailable(true);
  ads.SetRewardedWatched(false);
  lobby->Retry();
  EXPECT_EQ(ui->Peek(), "TournamentUI");  // closed before its end
  ads.SetRewardedWatched(true);
  lobby->Retry();
  EXPECT_EQ(gm->m_Mode, GameMode::TOURNAMENT);
  EXPECT_EQ(gm->round, 3);
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "BoostUI"}));
  EXPECT_EQ(Sounds().back(), "Button Play");
}

TEST_F(TournamentScreens, TheRoundResultCountsUpAndGoesBackToTheLobbyWithAnInterstitialWhenAllowed) {
  AdManager& ads = *AdManager::Instance;
  ads.SetInterstitialAvailable(true);
  Rounds(700, 0, 0);
  TournamentResult* result = TournamentResult::Instance;
  ASSERT_TRUE(result);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    Enter();
    lobby->Play();
    ASSERT_EQ(gm->round, 2);
    BoostUI::Instance->Play();
    runner.RunSeconds(4);  // the HUD's countdown starts the round
    ASSERT_EQ(gm->State(), GameState::FIRSTSHOOT);
    EXPECT_EQ(GameUI::Instance->roundTmp->key, "TmPracticeRound");  // no ticket without a backend
    gm->score.SetInt(1234);
    gm->EndGame();
    runner.RunSeconds(0.6f);
    ASSERT_EQ(ui->uiList, (Names{"GameUI", "TournamentResult"}));
    EXPECT_EQ(result->roundTmp->key, "Round2");
    EXPECT_EQ(result->CountTarget(), 1234);
    EXPECT_EQ(result->scoreTxt->text == "1234", false);  // still counting
    runner.RunSeconds(1.1f);
    EXPECT_EQ(result->scoreTxt->text, "1234");
    EXPECT_EQ(result->crownRectTran->sizeDelta(), result->crownSize);
    const int shown = ads.interstitialShown;
    result->Ok();
    EXPECT_EQ(ui->uiList, (Names{"TournamentUI"}));
    // The lobby initialised again; a round played without a ticket is practice and counts nowhere.
    EXPECT_EQ(Scores(), (Texts{"700", "-", "-"}));
    EXPECT_EQ(result->NoteKey(), "TmPractice");
    EXPECT_EQ(lobby->NoteKey(), "TmPractice");
    // The first time an interstitial; within the next 180 s none.
    EXPECT_EQ(ads.interstitialShown, shown + (pass == 0 ? 1 : 0));
    Rounds(700, 0, 0);
    lobby->Home();
  }
}

TEST_F(TournamentScreens, TheRewardRowWearsThePlaceBackgroundAndShowsCoinsOnlyWhenPaid) {
  TournamentRewardUI* reward = TournamentRewardUI::Instance;
  ASSERT_TRUE(reward);
  data->pfData.trophy = 45;
  Enter();
  const struct {
    int rank, coin;
    const std::string* background;
  } cases[] = {{1, 3000, &reward->nodeSprites[0]}, {3, 1500, &reward->nodeSprites[0]},
               {4, 1000, &reward->nodeSprites[1]}, {1001, 0, &reward->nodeSprites[1]}};
  EXPECT_NE(reward->nodeSprites[0], reward->nodeSprites[1]);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    ui->Open(ScreenId::TournamentReward);
    ui->InitOpened(ScreenId::TournamentReward);
    EXPECT_TRUE(reward->ShownTop3().empty());
    EXPECT_FALSE(reward->coinObj->activeSelf());
    EXPECT_EQ(reward->myAvatar->sprite, lobby->myAvatarImg->sprite);
    EXPECT_EQ(reward->myName->text, "Mina");
    reward->SetTop3(0, "NovaStar", 3);
    reward->SetTop3(1, "Jun", 99);
    reward->SetMyRank(c.rank, "rank", 5000);
    if (c.coin) reward->SetMyCoin(c.coin);
    reward->SetMyTrophy(BackendManager::GetTmTrophy(c.rank));
    EXPECT_EQ(reward->nodeImg->sprite, *c.background);
    EXPECT_EQ(reward->ShownCoin(), c.coin);
    EXPECT_EQ(reward->ShownTop3(), (Names{"NovaStar", "Jun"}));
    EXPECT_EQ(reward->top3Avatar[1]->sprite, "avatar/0");
    EXPECT_EQ(reward->myScore->text, "5000");
    // The trophies credited raise the level icon of the lobby and of the reward screen.
    data->pfData.trophy = 45 + BackendManager::GetTmTrophy(c.rank);
    lobby->LevelUpdate();
    reward->LevelUpdate();
    EXPECT_EQ(reward->myLevel->sprite, "level/" + std::to_string(TournamentUI::GetLevelIndex(data->pfData.trophy)));
    ui->BackButton(ui->Peek());  // no Back action: it stays
    EXPECT_EQ(ui->Peek(), "TournamentRewardUI");
    reward->OkBtn();
    EXPECT_EQ(ui->Peek(), "TournamentUI");
    data->pfData.trophy = 45;
  }
}

}  // namespace

// The pair a round opens with is dealt once, from the round's seed, and shown unchanged from
// then on through the countdown into the first frame of play. Until the seed is fixed the
// launcher shows no pair: the ticket's seed deals it when the ticket comes in (before the boost
// screen's play, or during the countdown), a local seed at the end of the countdown when no
// ticket came (one coming later changes nothing), and offline a local seed at once.
TEST_F(TournamentScreens, TheOpeningPairIsDealtOnceFromTheRoundsSeedAndKeptThroughTheCountdown) {
  enum class Ticket { BeforePlay, InCountdown, Late, Offline };
  const struct {
    const char* name;
    Ticket ticket;
  } cases[] = {{"ticket before the play", Ticket::BeforePlay},
               {"ticket during the countdown", Ticket::InCountdown},
               {"ticket after the countdown", Ticket::Late},
               {"offline", Ticket::Offline}};
  constexpr uint64_t kSeed = 9876543210123ull;
  struct Pair {
    int current, next;
    std::string currentText, nextText;
    bool operator==(const Pair&) const = default;
  };
  auto shown = [&] {
    const Shooter& s = *gm->m_Shooter;
    return Pair{s.currentNum, s.nextNum, s.currentBlockTxtTmp->text, s.nextBlockTxtTmp->text};
  };
  auto blank = [&] { return shown().currentText.empty() && shown().nextText.empty(); };
  auto answerTicket = [&] {
    const int call = service.Last("/v1/tournament/ticket");
    ASSERT_GE(call, 0);
    service.Answer(call, engine::BackendReply{true, 0, "",
                                      {{"ticket", "t-" + std::to_string(gm->round)}, {"seed", std::to_string(kSeed)},
                                       {"round", gm->round}, {"version", 1}}});
  };
  engine::Random deal(kSeed);
  const int seededCurrent = deal.Range(0, 7);
  const int seededNext = deal.Range(0, 7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rounds(0, 0, 0);
    backend->loginState = c.ticket == Ticket::Offline ? LoginStates::OffLine : LoginStates::OnLine;
    Enter();
    lobby->Play();
    ASSERT_EQ(ui->uiList, (Names{"GameUI", "BoostUI"}));
    runner.Tick(3);
    EXPECT_EQ(gm->RoundSeedPending(), c.ticket != Ticket::Offline);
    EXPECT_EQ(blank(), c.ticket != Ticket::Offline);
    if (c.ticket == Ticket::BeforePlay) answerTicket();
    runner.Tick();
    BoostUI::Instance->Play();
    // Each frame of the countdown shows no pair or the one dealt, and once dealt it stays.
    std::optional<Pair> dealt;
    if (!blank()) dealt = shown();
    int frames = 0;
    ASSERT_TRUE(runner.RunUntil(
        [&] {
          if (c.ticket == Ticket::InCountdown && ++frames == 60) answerTicket();
          if (gm->recorder.Recording()) return true;
          if (dealt)
            EXPECT_EQ(shown(), *dealt);
          else if (!blank())
            dealt = shown();
          return false;
        },
        10));
    EXPECT_EQ(gm->State(), GameState::FIRSTSHOOT);
    EXPECT_FALSE(blank());
    EXPECT_FALSE(gm->RoundSeedPending());
    if (c.ticket == Ticket::Late) {
      EXPECT_FALSE(dealt);  // dealt at the first frame of play
      answerTicket();
    } else {
      ASSERT_TRUE(dealt);
      EXPECT_EQ(shown(), *dealt);  // the first frame of play
    }
    if (c.ticket == Ticket::BeforePlay || c.ticket == Ticket::InCountdown) {
      EXPECT_EQ(shown().current, seededCurrent);
      EXPECT_EQ(shown().next, seededNext);
    }
    const Pair atPlay = shown();
    runner.Tick(2);
    EXPECT_EQ(shown(), atPlay);
    gm->ClearGame();
    ui->Close(ScreenId::Game);
    ui->Open(ScreenId::Title);
  }
}

// A round left on its boost screen before its ticket came: the ticket coming in during the game
// that follows deals nothing into that game's launcher.
TEST_F(TournamentScreens, ATicketForARoundLeftBeforeItCameDealsNothingIntoTheNextGame) {
  Enter();
  lobby->Play();
  ASSERT_TRUE(gm->RoundSeedPending());
  gm->StartNormalGame();
  ASSERT_EQ(gm->m_Mode, GameMode::NORMAL);
  const int current = gm->m_Shooter->currentNum, next = gm->m_Shooter->nextNum;
  service.Answer(service.Last("/v1/tournament/ticket"),
                 engine::BackendReply{true, 0, "", {{"ticket", "t"}, {"seed", "77"}, {"round", gm->round}, {"version", 1}}});
  runner.Tick(2);
  EXPECT_FALSE(gm->RoundSeedPending());
  EXPECT_EQ(gm->m_Shooter->currentNum, current);
  EXPECT_EQ(gm->m_Shooter->nextNum, next);
  EXPECT_EQ(gm->m_Shooter->deal, nullptr);
}
