// The login decision, the guest retry, a new account's first writes, the start-up wait with its
// time-out, and the checks on what the service returns, against a fake service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "fakes/FakeBackend.h"
#include "online/BackendManager.h"
#include "online/BackendViews.h"
#include "online/ReplyCheck.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "services/GameSettingManager.h"

using namespace engine;
using nlohmann::json;

namespace {

// Every void call is written as one line of text into a single list, so a test can check the order
// between different methods as well as their arguments. TitleActive is a query: it leaves no line
// and answers from the flag a test sets.
struct RecordingViews : BackendViews {
  std::vector<std::string> calls;
  // The suffix appears only when link is true, so an exact comparison tells the two endings apart,
  // while a search for the prefix "StartUpEnded" counts both.
  void StartUpEnded(bool link) override { calls.push_back(link ? "StartUpEnded link" : "StartUpEnded"); }
  void LoginFailed() override { calls.push_back("LoginFailed"); }
  void LoginSucceeded() override { calls.push_back("LoginSucceeded"); }
  void MyRankText(const std::string& t) override { calls.push_back("MyRankText " + t); }
  bool titleActive = false;
  bool TitleActive() const override { return titleActive; }
  void ShowPushNotice(const std::string& m, int coin) override {
    calls.push_back("ShowPushNotice " + m + " " + std::to_string(coin));
  }
};

// The body defaults to an empty object, not JSON null, so a reply without content still has an
// object to look fields up in.
BackendReply Ok(json body = json::object()) { return {true, 0, "", std::move(body)}; }
BackendReply Error(int code) { return {false, code, "refused", json::object()}; }

// Members are destroyed in reverse order, so the runner and its scene go before the views, backend
// and prefs they point to. The scene owns manager and store; both pointers dangle after
// runner.reset() until the next Boot.
struct LoginFixture : ::testing::Test {
  MemoryPreferenceStore prefs;
  FakeBackend backend;
  RecordingViews views;
  std::unique_ptr<HeadlessRunner> runner;
  BackendManager* manager = nullptr;
  GameDataManager* store = nullptr;

  // May run several times in one test. Prefs and backend outlive the runner, so what a test stores
  // before Boot is there for the new scene, and what an earlier pass left stays unless the test
  // clears it.
  void Boot() {
    Log::SetQuiet(true);
    runner = std::make_unique<HeadlessRunner>(&prefs);
    runner->scene().Provide<BackendViews>(views);
    auto* managers = runner->scene().CreateObject("Managers");
    store = managers->AddComponent<GameDataManager>();
    manager = managers->AddComponent<BackendManager>();
    manager->backend = &backend;
    runner->Boot();
  }
  // Replies to the latest call of the route, then runs one frame, because replies are delivered on
  // the main thread at the next frame; their effects can be checked as soon as this returns. The
  // ASSERT keeps -1 from being cast to a huge index, but it leaves only this helper, not the
  // calling test.
  void Answer(const std::string& route, const BackendReply& reply) {
    const int i = backend.Last(route);
    ASSERT_GE(i, 0) << route << " was not called";
    backend.Answer(static_cast<size_t>(i), reply);
    runner->Tick();
  }
  int Count(const std::string& route) const {
    int n = 0;
    for (const auto& c : backend.calls) n += c.route == route;
    return n;
  }
};

}  // namespace

// Stored ids that cannot be read make a new account at the next login, as a missing one would;
// the log says which (once each, however often the id is read).
TEST_F(LoginFixture, StoredIdsThatCannotBeReadAreLogged) {
  struct Case {
    const char* guest;  // stored as it stands, not encrypted
    const char* pfid;
    const char* logged;  // "" for no line
  };
  // Each row spoils at most one of the two ids, so one line or none is expected. The last row has
  // a well-formed account id and an empty guest id, which counts as missing and not as unreadable.
  const Case cases[] = {
      {"not base64!", "0000000000000001", "the stored guest id (\"pfguest\") cannot be decrypted"},
      {"AAAAAAAAAAAAAAAAAAAAAA==", "", "the stored guest id (\"pfguest\") cannot be decrypted"},
      {"", "00000000000000zz", "the stored account id (\"pfid\") is no account id"},
      {"", "0123456789abcdef", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.guest) + "/" + c.pfid);
    prefs.DeleteAll();
    prefs.SetString("pfid", c.pfid);
    prefs.SetString("pfguest", c.guest);
    // The log is shared by all scenes, so lines of the previous pass must go. Clearing before Boot
    // keeps whatever the start itself logs in the count.
    Log::Clear();
    Boot();
    // Read twice on purpose: the second read must not log the same problem again.
    EXPECT_EQ(manager->GuestID(), "");
    EXPECT_EQ(manager->GuestID(), "");
    // Counts by the common beginning of both messages, so an unwanted line about the other id
    // would also raise the count above 1.
    size_t lines = 0;
    for (const std::string& line : Log::Lines())
      lines += line.find("Online: the stored") != std::string::npos;
    if (*c.logged) {
      EXPECT_TRUE(Log::Contains(c.logged));
      EXPECT_EQ(lines, 1u);
    } else {
      EXPECT_EQ(lines, 0u);
    }
    runner.reset();
  }
}

TEST_F(LoginFixture, TheStartUpDecisionFollowsTheStoredIds) {
  struct Case {
    const char* guest;
    const char* pfid;
    const char* route;  // the login made, or "" for none
    bool haveID;
  };
  // All four combinations of the two ids. haveID follows the account id alone: the second row has
  // a guest id but still expects false and no login.
  const Case cases[] = {
      {"", "", "", false},
      {"0f0e", "", "", false},  // a guest id whose first login never succeeded
      {"", "00AA", "/v1/login/platform", true},
      {"0f0e", "00AA", "/v1/login/custom-id", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.guest) + "/" + c.pfid);
    prefs.DeleteAll();
    backend.Reset();
    views.calls.clear();
    prefs.SetString("pfid", c.pfid);
    Boot();
    // Written through EncDec because the guest id is kept encrypted, unlike "pfid" above. An empty
    // id is not written at all, so the key stays absent as on a new device.
    if (*c.guest) EncDec::SetString("pfguest", c.guest);
    manager->CheckLoginType();
    EXPECT_EQ(manager->haveID, c.haveID);
    // Without a login the start-up still ends, but after a short delay: nothing has been reported
    // at 0.45 s, and exactly one plain "StartUpEnded" is there at 0.55 s.
    if (!*c.route) {
      EXPECT_TRUE(backend.calls.empty());
      EXPECT_EQ(manager->loginState, LoginStates::OffLine);
      runner->RunSeconds(0.45f);
      EXPECT_TRUE(views.calls.empty());
      runner->RunSeconds(0.1f);
      EXPECT_EQ(views.calls, std::vector<std::string>{"StartUpEnded"});
      EXPECT_TRUE(manager->EndLogin());
    } else if (std::string(c.route) == "/v1/login/custom-id") {
      ASSERT_EQ(backend.calls.size(), 1u);
      EXPECT_EQ(backend.calls[0].body["customId"], c.guest);
      EXPECT_EQ(backend.calls[0].body["createAccount"], false);  // an existing guest is never re-created
    } else {
      // No sign-in in this scene: the game-services login fails and the start-up ends offline.
      EXPECT_EQ(manager->loginState, LoginStates::OffLine);
      // Both calls are expected without a frame being run, the failure before the end, and the end
      // without a link.
      EXPECT_EQ(views.calls, (std::vector<std::string>{"LoginFailed", "StartUpEnded"}));
    }
    runner.reset();
  }
}

TEST_F(LoginFixture, ADeadGuestIdGetsAFreshAccountWithTheLocalProgress) {
  prefs.SetString("pfid", "00AA");
  Boot();
  EncDec::SetString("pfguest", "dead-guest");
  store->gameData.coin.SetInt(77);
  store->gameData.bestScore.SetInt(1234);
  manager->CheckLoginType();
  // The refusal must lead to a second login at once, this time with createAccount true and a new
  // id.
  Answer("/v1/login/custom-id", Error(1322));
  ASSERT_EQ(Count("/v1/login/custom-id"), 2);
  const json& retry = backend.calls[1].body;
  EXPECT_EQ(retry["createAccount"], true);
  const std::string guid = retry["customId"];
  // A GUID as text has 36 characters: 32 hex digits and 4 hyphens. The next check shows that it
  // has already replaced "dead-guest" in the store, before the service has accepted it.
  EXPECT_EQ(guid.size(), 36u);
  EXPECT_EQ(guid, EncDec::GetString("pfguest"));
  // newlyCreated is what starts the first writes of a new account; the display name is the first
  // of them to be checked, as the latest call made.
  Answer("/v1/login/custom-id", Ok({{"accountId", "00BB"}, {"newlyCreated", true}}));
  const std::string name = backend.calls.back().body["displayName"];
  // rfind with position 0 matches only at the very start. The ASSERT matters, since substr(5) and
  // stoi below would throw on a shorter or differently built name.
  ASSERT_EQ(name.rfind("Guest", 0), 0u);
  const int number = std::stoi(name.substr(5));
  EXPECT_GE(number, 1);
  EXPECT_LE(number, 999999);
  // The local name is set when the request goes out; the service's answer to it comes only on the
  // next line.
  EXPECT_EQ(store->pfData.name, name);
  Answer("/v1/profile/display-name", Ok({{"displayName", name}}));
  runner->RunSeconds(0.15f);  // GetMyData 0.1 s after the name is taken
  int data = -1;
  for (size_t i = 0; i < backend.calls.size(); ++i)
    if (backend.calls[i].route == "/v1/data/update") data = static_cast<int>(i);
  ASSERT_GE(data, 0);
  // The new account gets the device's own coins, sent as a total in text form, and not a starting
  // amount.
  EXPECT_EQ(backend.calls[data].data.at("Coin"), "77");
  EXPECT_EQ(backend.calls[data].data.size(), 9u);
  // The latest statistics call carries the trophy, so the high score must have been sent before
  // it.
  EXPECT_EQ(backend.calls[backend.Last("/v1/statistics/update")].body["statistics"][0],
            (json{{"name", "Trophy"}, {"value", 0}}));
  EXPECT_EQ(Count("/v1/statistics/update"), 2);  // "HighScore" 1234 and "Trophy" 0
  EXPECT_EQ(views.calls.back(), "StartUpEnded link");
  EXPECT_EQ(manager->loginType, LoginType::Guest);
  // The new account id has taken the place of "00AA", so the next start logs in to the new
  // account.
  EXPECT_EQ(prefs.GetString("pfid"), "00BB");
}

// The four reads are profile, leaderboard, statistics and data. Three are answered in both passes,
// and the passes differ only in whether the data read is answered in time.
TEST_F(LoginFixture, TheStartUpWaitEndsAtTheFourthReadOrOfflineAfterItsTimeOut) {
  for (bool allAnswer : {true, false}) {
    SCOPED_TRACE(allAnswer);
    prefs.DeleteAll();
    backend.Reset();
    views.calls.clear();
    prefs.SetString("pfid", "00AA");
    Boot();
    EncDec::SetString("pfguest", "g");
    manager->CheckLoginType();
    Answer("/v1/login/custom-id", Ok({{"accountId", "00AA"}, {"newlyCreated", false}}));
    Answer("/v1/profile/get", Ok({{"displayName", "Kim"}, {"avatarUrl", "x"}, {"tags", json::array()}}));
    // Positions count from 0, so position 4 is shown as "5th".
    Answer("/v1/leaderboard/around", Ok({{"entries", {{{"accountId", "00AA"}, {"position", 4}, {"value", 90}}}}}));
    // The value is text where a number belongs. The read still counts as answered, otherwise the
    // data read below could not end the wait as the fourth.
    Answer("/v1/statistics/get", Ok({{"statistics", {{{"name", "HighScore"}, {"value", "oops"}}}}}));
    EXPECT_EQ(manager->myRankTxt, "5th");
    EXPECT_EQ(store->pfData.avatar, 0);  // an avatar URL that is not a number
    EXPECT_TRUE(views.calls.back() == "MyRankText 5th");
    if (allAnswer) {
      Answer("/v1/data/get", Ok({{"data", {{"Coin", {{"value", "12x"}}}, {"Hammer", {{"value", "4"}}}}}}));
      EXPECT_EQ(store->gameData.coin.GetInt(), 0);  // text that is not a number reads 0
      EXPECT_EQ(store->gameData.hammer.GetInt(), 4);
      EXPECT_EQ(views.calls.back(), "StartUpEnded link");
      EXPECT_EQ(manager->loginState, LoginStates::OnLine);
    } else {
      // Three answers are not enough: once the wait is over the start-up ends with its link, as in
      // the other pass, but the login state falls back to offline.
      runner->RunSeconds(BackendManager::kStartUpWait);
      EXPECT_EQ(views.calls.back(), "StartUpEnded link");
      EXPECT_EQ(manager->loginState, LoginStates::OffLine);
      // The late answer is dropped: it neither counts nor changes the data.
      store->gameData.hammer.SetInt(2);
      Answer("/v1/data/get", Ok({{"data", {{"Hammer", {{"value", "9"}}}}}}));
      EXPECT_EQ(store->gameData.hammer.GetInt(), 2);
    }
    // Matches either form of the ending by its prefix, so a second end, with or without a link,
    // would be noticed.
    int ended = 0;
    for (const auto& c : views.calls) ended += c.rfind("StartUpEnded", 0) == 0;
    EXPECT_EQ(ended, 1);
    runner.reset();
  }
}

TEST_F(LoginFixture, ALoginThatNeverAnswersEndsOfflineAfterTheReplyTimeOut) {
  prefs.SetString("pfid", "00AA");
  Boot();
  EncDec::SetString("pfguest", "g");
  manager->CheckLoginType();
  // Checks both sides of the limit: nothing 0.1 s before it, and both calls by 0.1 s after it. The
  // margin keeps the test independent of how frames add up to the exact time.
  runner->RunSeconds(BackendManager::kReplyTimeout - 0.1f);
  EXPECT_TRUE(views.calls.empty());
  runner->RunSeconds(0.2f);
  EXPECT_EQ(views.calls, (std::vector<std::string>{"LoginFailed", "StartUpEnded"}));
  EXPECT_EQ(manager->loginState, LoginStates::OffLine);
}

TEST_F(LoginFixture, LoginRepliesOfTheWrongShapeAreRefused) {
  // In turn: no account id, an id that is a number, an id with characters that do not belong in
  // one, and no newlyCreated. Each arrives in a successful reply, so only the check of the body
  // can refuse it.
  for (const json& body : {json{{"newlyCreated", false}}, json{{"accountId", 12}, {"newlyCreated", false}},
                           json{{"accountId", "../x"}, {"newlyCreated", false}}, json{{"accountId", "00AA"}}}) {
    SCOPED_TRACE(body.dump());
    prefs.DeleteAll();
    views.calls.clear();
    prefs.SetString("pfid", "00AA");
    Boot();
    EncDec::SetString("pfguest", "g");
    manager->CheckLoginType();
    Answer("/v1/login/custom-id", Ok(body));
    EXPECT_EQ(manager->loginState, LoginStates::OffLine);
    EXPECT_EQ(manager->m_BackendId, "");
    // A refused reply must not touch the stored id, so a later start can still try the same
    // account.
    EXPECT_EQ(prefs.GetString("pfid"), "00AA");
    runner.reset();
  }
}

TEST(ReplyCheck, IntegerTextsAndDisplayNames) {
  EXPECT_EQ(reply_check::IntText("42"), 42);
  EXPECT_EQ(reply_check::IntText(" -7 "), -7);
  // The whole text must be a number that fits an int: "12x" does not become 12, and 99999999999
  // lies above the 32-bit maximum of 2147483647. Blanks around a number, as above, are accepted.
  for (const char* bad : {"", "abc", "12x", "1.5", "99999999999", "-"}) EXPECT_EQ(reply_check::IntText(bad), 0) << bad;
  EXPECT_EQ(reply_check::DisplayNameOr("Kim", "-"), "Kim");
  // The fallback replaces a name that is empty, holds a control character such as a line break, or
  // is too long, as 26 letters are.
  EXPECT_EQ(reply_check::DisplayNameOr("", "-"), "-");
  EXPECT_EQ(reply_check::DisplayNameOr("a\nb", "-"), "-");
  EXPECT_EQ(reply_check::DisplayNameOr(std::string(26, 'a'), "-"), "-");
}

TEST_F(LoginFixture, APushedRewardWaitsForTheTitleAndIsDroppedWithPushOff) {
  Boot();
  // The arguments are version, message and coins. The message is held but not shown, so PushCoin
  // already gives 50 while the views have heard nothing.
  manager->PushNotificationCoin(3, "gift", 50);  // the start-up has not ended
  EXPECT_TRUE(views.calls.empty());
  EXPECT_EQ(BackendManager::PushCoin(), 50);
  manager->endLogin = true;
  views.titleActive = true;
  // The same version is shown now because it was only waiting and had not been taken; both the
  // ended login and the active title are in place.
  manager->PushNotificationCoin(3, "gift", 50);
  EXPECT_EQ(views.calls, std::vector<std::string>{"ShowPushNotice gift 50"});
  manager->ClearPush();
  EXPECT_EQ(BackendManager::PushCoin(), 0);
  EXPECT_EQ(BackendManager::PushMessage(), "");
  EXPECT_EQ(BackendManager::PushVersion(), 3);  // a message taken is known by its version

  auto* settings = runner->scene().CreateObject("Settings")->AddComponent<GameSettingManager>();
  settings->push = false;
  views.calls.clear();
  manager->PushNotificationCoin(4, "more", 20);
  EXPECT_TRUE(views.calls.empty());
  EXPECT_EQ(BackendManager::PushCoin(), 0);  // dropped without paying
  // The version moves on to 4 even though the message was dropped, so it counts as known like one
  // that was taken.
  EXPECT_EQ(BackendManager::PushVersion(), 4);
}

TEST_F(LoginFixture, ThePushTokenIsRegisteredOnlineOrRenewedAfterAnAccountSwitch) {
  Boot();
  int dropped = 0, enabled = 0;
  manager->dropPushToken = [&] { ++dropped; };
  manager->pushTokenEnable = [&] { ++enabled; };
  manager->SetPushToken("tok");  // the login phase is not over
  EXPECT_EQ(Count("/v1/push/register"), 0);
  manager->endLogin = true;
  manager->SetPushToken("tok");
  ASSERT_EQ(Count("/v1/push/register"), 1);
  EXPECT_EQ(backend.calls.back().body["deviceToken"], "tok");
  // With this flag set, registering does not send the token: the old one is dropped first, and a
  // new one is asked for after a short delay. The count of register calls therefore stays at 1.
  manager->RefreshPushYToken = true;
  manager->RegisterForPush();
  EXPECT_EQ(Count("/v1/push/register"), 1);
  EXPECT_EQ(dropped, 1);
  runner->RunSeconds(0.55f);
  EXPECT_EQ(enabled, 1);
  // The flag is cleared by the renewal, so a later registration is an ordinary one again.
  EXPECT_FALSE(manager->RefreshPushYToken);
}

TEST_F(LoginFixture, PendingChangesAreSentForTheSameAccountAndReplacedForAnother) {
  for (bool same : {true, false}) {
    SCOPED_TRACE(same);
    prefs.DeleteAll();
    backend.Reset();
    prefs.SetString("pfid", "00AA");
    Boot();
    EncDec::SetString("pfguest", "g");
    // Marks the device as holding changes the service never got; the account id in the login reply
    // then decides whether they are sent or given up.
    EncDec::SetInt("pfoffdata", 1);
    EncDec::SetInt("pfoffdata2", 1);
    store->gameData.bestScore.SetInt(800);
    store->gameData.coin.SetInt(60);
    manager->CheckLoginType();
    Answer("/v1/login/custom-id", Ok({{"accountId", same ? "00AA" : "00BB"}, {"newlyCreated", false}}));
    // The service's best is set higher than the device's 800, so the result shows which side won
    // and not merely which number was larger.
    const json statistics = {{"statistics", {{{"name", "HighScore"}, {"value", 9999}}}}};
    Answer("/v1/statistics/get", Ok(statistics));
    if (same) {
      EXPECT_EQ(backend.calls[backend.Last("/v1/statistics/update")].body["statistics"][0]["value"], 800);
      EXPECT_EQ(store->gameData.bestScore.GetInt(), 800);  // the device's best wins
      const int write = backend.Last("/v1/data/update");
      ASSERT_GE(write, 0);
      EXPECT_EQ(backend.calls[write].data.at("Coin"), "60");
      EXPECT_EQ(backend.Last("/v1/data/get"), -1);  // read only after the write is stored
      Answer("/v1/data/update", Ok());
    } else {
      // Progress of "00AA" must not be written into "00BB". These checks rely on the Reset at the
      // start of the pass, since Last would otherwise find the calls of the first pass.
      EXPECT_EQ(backend.Last("/v1/statistics/update"), -1);
      EXPECT_EQ(backend.Last("/v1/data/update"), -1);
      EXPECT_EQ(store->gameData.bestScore.GetInt(), 9999);  // the other account's best
    }
    // Both ways end in a read, and its 5 coins replace the local 60. After that nothing is pending
    // and the flag is off.
    Answer("/v1/data/get", Ok({{"data", {{"Coin", {{"value", "5"}}}}}}));
    EXPECT_EQ(store->gameData.coin.GetInt(), 5);
    EXPECT_FALSE(BackendManager::OffData());
    runner.reset();
  }
}
