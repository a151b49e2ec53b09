// Pushed notices in the whole scene: the gift's flight, count-up and single payment; the comeback
// event's id; what the analytics start-up writes (never the key); the device token's life.
#include <fstream>
#include <sstream>

#include "outreach/OutreachScene.h"
#include "board/effects/ItemMoving.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

using outreach_test::OutreachScene;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(OutreachScene, AGiftFliesIntoTheCounterCountsUpAndIsPaidOnce) {
  Start();
  SetCoins(100);
  // Payload values are strings, the coin amount included. With 100 coins held and 500 given, the
  // counter has to end at 600.
  Push().Deliver({{"type", "reward"}, {"message", "A gift for you"}, {"coin", "500"}});
  ASSERT_TRUE(NoticeOpen());
  NoticeUI& notice = Notice();
  EXPECT_FALSE(TitleUI::Instance->TitleUIActivate());
  EXPECT_EQ(notice.messageText->text, "A gift for you");
  EXPECT_EQ(notice.getCoinText->text, "500");
  EXPECT_EQ(notice.coinText->text, "100");
  EXPECT_TRUE(notice.coinImage->activeSelf() && notice.bgCoin->activeSelf());
  EXPECT_EQ(BackendManager::PushCoin(), 0);  // the gift now lives in the screen alone

  // The second call comes while the first is still closing the notice. If it were not ignored, the
  // gift could be paid twice.
  notice.Exit();
  notice.Exit();  // ignored while it closes
  EXPECT_TRUE(notice.closing);
  EXPECT_FALSE(notice.okBtn->IsInteractable());
  EXPECT_FALSE(notice.coinImage->activeSelf());
  engine::GameObject* flyer = notice.itemMoving->gameObject();
  EXPECT_TRUE(flyer->activeSelf());
  // After 0.3 seconds the flyer is still on its way, and the counter must not have moved yet.
  runner.RunSeconds(0.3f);
  EXPECT_TRUE(flyer->activeSelf());
  EXPECT_EQ(notice.coinText->text, "100");

  // The count-up begins when the flyer has landed and switched itself off. Its sound is asked for
  // once, and the ordinary exit sound is not asked for at all on this path.
  ASSERT_TRUE(runner.RunUntil([&] { return !flyer->activeSelf(); }, 2));
  EXPECT_EQ(Asked("Score Count"), 1);
  EXPECT_EQ(Asked("Button Exit"), 0);
  // Half a second into the count the number lies strictly between 100 and 600, and the label shows
  // the same number. The saved coins still read 100, so the animation and the payment are separate
  // steps.
  runner.RunSeconds(0.5f);
  EXPECT_GT(notice.shownCoins(), 100);
  EXPECT_LT(notice.shownCoins(), 600);
  EXPECT_EQ(notice.coinText->text, std::to_string(notice.shownCoins()));
  EXPECT_EQ(Coins(), 100);  // paid when the notice closes

  // By 1.3 seconds after the landing the count is done, the gift is paid and the notice is closed,
  // which leaves the title as the sole entry in the list.
  runner.RunSeconds(0.8f);
  EXPECT_EQ(notice.coinText->text, "600");
  EXPECT_EQ(Coins(), 600);
  EXPECT_FALSE(NoticeOpen());
  EXPECT_EQ(UIManager::Instance->uiList, (std::vector<std::string>{"TitleUI"}));
  EXPECT_TRUE(TitleUI::Instance->TitleUIActivate());
  // Two more seconds give a late second payment the chance to show itself.
  runner.RunSeconds(2);
  EXPECT_EQ(Coins(), 600);
}

TEST_F(OutreachScene, TheComebackEventNamesTheVersionAndTheBackendId) {
  Start();
  // The id is set before the delivery because the event is built from it: "V", the version "4",
  // "_" and the backend id make V4_00000000000000ab.
  BackendManager::Instance->m_BackendId = "00000000000000ab";
  Push().Deliver({{"type", "comeback"}, {"version", "4"}, {"message", "We missed you"}});
  ASSERT_TRUE(NoticeOpen());
  const std::string line = FileText(dir.path / "analytics-events.jsonl");
  // The file holds one JSON object per line, so the text is cut at the first newline before
  // parsing. Parsing several lines at once would fail.
  const auto event = nlohmann::json::parse(line.substr(0, line.find('\n')));
  EXPECT_EQ(event["event"], "comeback");
  EXPECT_EQ(event["params"], (nlohmann::json{{"comeback_id", "V4_00000000000000ab"}}));
}

TEST_F(OutreachScene, StartUpStartsTheAnalyticsWithoutWritingTheKeyAndLogsAMissingPushService) {
  Start();
  const std::string usage = FileText(dir.path / "analytics-usage.jsonl");
  const auto start = nlohmann::json::parse(usage.substr(0, usage.find('\n')));
  EXPECT_EQ(start["crashReporting"], false);
  EXPECT_EQ(start["logging"], false);
  EXPECT_EQ(start["logLevel"], 2);
  EXPECT_EQ(start["messaging"], false);
  EXPECT_EQ(start["keyShaped"], true);
  EXPECT_NE(FileText(dir.path / "analytics-attribution.jsonl").find("\"init\""), std::string::npos);
  // Every file directly in the data folder is searched, whatever wrote it, and then every log
  // line. A new output file put there is covered without changing this test.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path))
    EXPECT_EQ(FileText(entry.path()).find(PluginManager::ANALYTICS_API_KEY), std::string::npos) << entry.path();
  for (const std::string& line : engine::Log::Lines())
    EXPECT_EQ(line.find(PluginManager::ANALYTICS_API_KEY), std::string::npos) << line;

  // Offline there is no backend to poll: no token, one log line.
  EXPECT_TRUE(engine::Log::Contains("could not resolve all push-messaging dependencies: 3"));
  EXPECT_TRUE(Push().token().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path / engine::BackendPush::kTokenFile));
}

// The token is made once, kept in the data folder, reported to the backend manager, and replaced
// after it was dropped.
TEST_F(OutreachScene, ADroppedTokenIsForgottenAndTheNextOneDiffers) {
  Start();
  PluginManager& plugins = *PluginManager::Instance;
  plugins.PushTokeEnable();
  // The token is looked at after a tick, so enabling does not have to produce it within the call.
  runner.Tick();
  const std::string first = Push().token();
  ASSERT_EQ(first.size(), 64u);
  EXPECT_EQ(BackendManager::Instance->pushToken, first);
  EXPECT_EQ(FileText(dir.path / engine::BackendPush::kTokenFile), first);
  // Enabling again while a token exists must keep that token and not make another.
  plugins.PushTokeEnable();
  runner.Tick();
  EXPECT_EQ(Push().token(), first);

  // Dropping takes effect at once, with no tick in between: auto-init is off, the backend
  // manager's copy is empty and the file is gone.
  plugins.PushTokenUnenable();
  EXPECT_FALSE(Push().AutoInitEnabled());
  EXPECT_TRUE(BackendManager::Instance->pushToken.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path / engine::BackendPush::kTokenFile));
  plugins.PushTokeEnable();
  runner.Tick();
  EXPECT_EQ(Push().token().size(), 64u);
  // A different value shows that the old token was not kept somewhere and reused; the backend
  // manager has to follow the change.
  EXPECT_NE(Push().token(), first);
  EXPECT_EQ(BackendManager::Instance->pushToken, Push().token());
}

}  // namespace
