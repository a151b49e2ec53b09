// Local notifications in the whole scene: start-up empties the tray and registers the two
// channels, coming back from the background clears only the shown notices, the push switch
// cancels the scheduled ones either way; the two notices' texts and times; an unreadable file.
#include <fstream>

#include "outreach/OutreachScene.h"
#include "screens/SettingUI.h"
#include "services/GameSettingManager.h"

using outreach_test::OutreachScene;

namespace {

using nlohmann::json;

// The temporary stream closes at the end of the statement, so the text is on disk before a
// following Start() looks for it.
void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Each inner pair begins with a string, so nlohmann::json turns the list into an object and not
// into an array of arrays. The repeat of 86400 is one day in seconds.
json StoredNotice(const char* channel, const char* text, int64_t at) {
  return {{"channel", channel}, {"title", "Vorrel2048"}, {"text", text}, {"at", at}, {"repeat", 86400}};
}

TEST_F(OutreachScene, StartUpRegistersBothChannelsAndEmptiesTheTray) {
  // The file has to exist before Start(), because that is where the scene is built on this folder.
  // It holds one scheduled and one displayed notice and no channels, so whatever channels turn up
  // later come from start-up itself.
  WriteFile(dir.path / engine::NotificationStore::kFile,
            json{{"channels", json::array()},
                 {"scheduled", {StoredNotice("Daily_Vorrel2048", "old", 1900000000)}},
                 {"displayed", {StoredNotice("Remind_Vorrel2048", "shown", 1700000000)}}}
                .dump());
  Start();
  const auto& channels = Store().channels();
  ASSERT_EQ(channels.size(), 2u);
  const struct {
    const char *id, *name;
  } expected[] = {{"Daily_Vorrel2048", "Daily Channel"}, {"Remind_Vorrel2048", "Remind Channel"}};
  for (size_t i = 0; i < 2; ++i) {
    const engine::NotificationChannel& c = channels[i];
    EXPECT_EQ(c.id, expected[i].id);
    EXPECT_EQ(c.name, expected[i].name);
    EXPECT_EQ(c.description, "For Generic notifications");
    EXPECT_EQ(c.importance, 3);
    EXPECT_FALSE(c.canBypassDnd || c.canShowBadge || c.enableLights || c.enableVibration);
    EXPECT_EQ(c.lockScreenVisibility, 0);
    EXPECT_TRUE(c.vibrationPattern.empty());
  }
  // Both lists are checked because a scheduled notice that was merely delivered would leave the
  // first list and turn up in the second.
  EXPECT_TRUE(Store().scheduled().empty());
  EXPECT_TRUE(Store().displayed().empty());
  // Reading the file back shows that the emptied lists were saved too, and not only changed in
  // memory.
  std::ifstream in(dir.path / engine::NotificationStore::kFile);
  const json stored = json::parse(in);
  EXPECT_EQ(stored["channels"].size(), 2u);
  EXPECT_TRUE(stored["scheduled"].empty() && stored["displayed"].empty());
}

TEST_F(OutreachScene, ComingBackClearsTheShownNoticesAndKeepsTheScheduledOnes) {
  Start();
  NotificationManager::Instance->SendNotification();
  ASSERT_EQ(Store().scheduled().size(), 2u);
  const int64_t now = runner.clock().UtcNow();
  // The daily notice is due at the next local midnight and the reminder a day after it was
  // created, so a delivery time two days ahead makes both due. The time is passed in, and the
  // runner's own clock stays where it is.
  Store().DeliverDue(now + 2 * NotificationManager::DAY_1);
  EXPECT_EQ(Store().displayed().size(), 2u);
  ASSERT_EQ(Store().scheduled().size(), 2u);  // both repeat daily
  // A repeating notice has to move strictly past the delivery time, however many periods that
  // takes. With a day of 86400 seconds, a reminder due at now + 86400 would land on now + 172800
  // after one step, which equals the delivery time, so it must go on to now + 259200.
  for (const auto& n : Store().scheduled()) EXPECT_GT(n.notification.fireTime, now + 2 * NotificationManager::DAY_1);

  // Going into the background must leave the tray alone; the clearing belongs to the resume that
  // follows.
  runner.scene().SendApplicationPause(true);
  EXPECT_EQ(Store().displayed().size(), 2u);
  runner.scene().SendApplicationPause(false);
  EXPECT_TRUE(Store().displayed().empty());
  EXPECT_EQ(Store().scheduled().size(), 2u);
}

TEST_F(OutreachScene, ThePushSwitchCancelsScheduledNoticesInEitherDirection) {
  Start();
  TitleUI::Instance->Setting();
  SettingUI& setting = *SettingUI::Instance;
  // The switch starts on, so the first pass turns it off and the second turns it on again. The
  // assertion on push ties each pass to the state the one before it left.
  for (const bool before : {true, false}) {
    ASSERT_EQ(GameSettingManager::Instance->push, before);
    NotificationManager::Instance->SendNotification();
    // Without something scheduled, the empty check after Push() would prove nothing. In the second
    // pass the switch is off here, so SendNotification() has to schedule in that state as well.
    ASSERT_FALSE(Store().scheduled().empty());
    setting.Push();
    EXPECT_EQ(GameSettingManager::Instance->push, !before);
    EXPECT_TRUE(Store().scheduled().empty()) << "switched " << (before ? "off" : "on");
  }
}

TEST(Notifications, TheDailyNoticeComesAtTheNextLocalMidnightAndTheReminderADayLater) {
  const struct {
    const char* language;
    std::vector<std::string> daily, remind;
  } cases[] = {
      {"en",
       {"Come get your free reward! Play now!", "Item bonus! Get an item gift right now!"},
       {"A new tournament has begun. Challenge yourself!", "I miss you so much. Come back",
        "Try to challenge the new record again!"}},
      {"ko",
       {"지금 바로 플레이 하고 무료 보상을 받으세요!", "이이템 보너스! 지금 바로 아이템 선물을 받으러 오세요!"},
       {"토너먼트가 시작되었습니다. 지금 바로 도전해보세요!", "너무 보고 싶어요. 돌아오세요!",
        "새 기록에 다시 도전해보세요!"}},
  };
  for (const auto& c : cases) {
    // Each language gets its own runner and scene, since the language is an option handed to
    // BuildScene(). The clock is set before Boot(), so the whole start-up already runs at the
    // fixed time.
    engine::HeadlessRunner other;
    other.clock().SetUtc(1798806600);  // 2027-01-01 12:30 UTC
    other.clock().SetOffset(9 * 3600);  // 21:30 local
    other.prefs().SetString(GameDataManager::kTutorialKey, "True");
    app::AppOptions options;
    options.offline = true;
    options.language = c.language;
    app::BuildScene(other.scene(), options);
    other.Boot();
    other.Tick();
    NotificationManager& manager = *NotificationManager::Instance;
    manager.CreateNotification();
    const int64_t now = other.clock().UtcNow();
    // 21:30 local is 2.5 hours before midnight, and 1798806600 + 9000 = 1798815600. Midnight in
    // UTC would be 1798848000, so ignoring the offset fails here.
    EXPECT_EQ(manager.dailyNotification.fireTime, 1798815600) << c.language;  // 2027-01-02 00:00 local
    EXPECT_EQ(manager.remindNotification.fireTime, now + 86400);
    for (const engine::Notification* n : {&manager.dailyNotification, &manager.remindNotification}) {
      EXPECT_EQ(n->title, "Vorrel2048");
      EXPECT_EQ(n->smallIcon, "icon_1");
      EXPECT_EQ(n->largeIcon, "icon_0");
      EXPECT_EQ(n->repeatInterval, 86400);
    }
    // The notice carries one of several texts, so the check is membership in the language's list
    // and not equality with a fixed string.
    EXPECT_NE(std::find(c.daily.begin(), c.daily.end(), manager.dailyNotification.text), c.daily.end()) << c.language;
    EXPECT_NE(std::find(c.remind.begin(), c.remind.end(), manager.remindNotification.text), c.remind.end())
        << c.language;
  }
}

TEST_F(OutreachScene, AnUnreadableNotificationFileIsKeptAsideAndTheStoreStartsEmpty) {
  WriteFile(dir.path / engine::NotificationStore::kFile, "{not json");
  Start();
  EXPECT_TRUE(engine::Log::Contains("notifications.json is unreadable"));
  std::ifstream bad(dir.path / (std::string(engine::NotificationStore::kFile) + ".bad"));
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  std::string kept((std::istreambuf_iterator<char>(bad)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "{not json");
  EXPECT_EQ(Store().channels().size(), 2u);
}

}  // namespace
