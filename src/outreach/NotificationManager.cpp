/*
 * Builds two local notices and their channels and hands them to a notification service that may be
 * absent. Awake fills the two channel records, so it has to run before Init, which registers them
 * and then clears what is scheduled and shown. SendNotification has both notices rebuilt at every
 * call, with fresh texts and times, before it schedules them under the channel ids.
 */
#include "outreach/NotificationManager.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace {

engine::NotificationChannel Channel(const char* id, const char* name) {
  engine::NotificationChannel c;
  c.id = id;
  c.name = name;
  c.description = "For Generic notifications";
  c.importance = 3;
  return c;
}

engine::Routine InitThenFrame(NotificationManager* manager) {
  manager->Init();
  co_await engine::NextFrame();
}

// `count` must equal the length of `texts`: the drawn index goes into the array unchecked, so a
// text added to a list in CreateNotification is only ever picked once the count passed there is
// raised too.
const char* Pick(engine::Random& random, const char* const* texts, int count) {
  return texts[random.Range(0, count)];
}

}  // namespace

NotificationManager::~NotificationManager() = default;

void NotificationManager::Awake() {
  dailyChannel = Channel(kDailyChannelId, "Daily Channel");
  remindChannel = Channel(kRemindChannelId, "Remind Channel");
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (!paused) CancelAllDisplayedNotifications();
}

void NotificationManager::Co_Init() { StartCoroutine(InitThenFrame(this)); }

void NotificationManager::Init() {
  CreateNotificationChannel();
  // This also cancels notices scheduled earlier in the same run, so a SendNotification that is to
  // last has to come after Init.
  CancelNotification();
  CancelAllDisplayedNotifications();
}

void NotificationManager::CreateNotificationChannel() {
  if (!notifications) return;
  notifications->RegisterChannel(dailyChannel);
  notifications->RegisterChannel(remindChannel);
}

void NotificationManager::CancelNotification() {
  if (notifications) notifications->CancelAllScheduled();
}

void NotificationManager::CancelAllDisplayedNotifications() {
  if (notifications) notifications->CancelAllDisplayed();
}

void NotificationManager::CreateNotification() {
  static const char* const kDailyKo[] = {"지금 바로 플레이 하고 무료 보상을 받으세요!",
                                         "이이템 보너스! 지금 바로 아이템 선물을 받으러 오세요!"};
  static const char* const kDailyEn[] = {"Come get your free reward! Play now!",
                                         "Item bonus! Get an item gift right now!"};
  static const char* const kRemindKo[] = {"토너먼트가 시작되었습니다. 지금 바로 도전해보세요!",
                                          "너무 보고 싶어요. 돌아오세요!", "새 기록에 다시 도전해보세요!"};
  static const char* const kRemindEn[] = {"A new tournament has begun. Challenge yourself!",
                                          "I miss you so much. Come back", "Try to challenge the new record again!"};
  // The device's own language, not the game's table.
  const bool korean = scene().device().language == "ko";
  const engine::Clock& clock = scene().clock();
  engine::Random& random = scene().random();
  const int64_t now = clock.UtcNow();
  const int64_t offset = clock.UtcOffsetSeconds();
  // 00:00 local time of the next local day, as a UTC instant.
  const int64_t localNow = now + offset;
  // C++ division rounds toward zero, so a negative local time is first lowered by DAY_1 - 1 to
  // round down: localNow = -1 gives -86400 / 86400 = -1, the day before the epoch, where plain
  // division would give 0.
  const int64_t localDay = (localNow >= 0 ? localNow : localNow - (DAY_1 - 1)) / DAY_1;
  // At exactly local midnight this is a whole day ahead, not the present moment: now = 54000 with
  // an offset of 32400 gives localNow 86400, localDay 1 and 2 * 86400 - 32400 = 140400.
  const int64_t nextMidnight = (localDay + 1) * DAY_1 - offset;

  for (engine::Notification* n : {&dailyNotification, &remindNotification}) {
    n->title = "Vorrel2048";
    n->smallIcon = "icon_1";
    n->largeIcon = "icon_0";
    n->repeatInterval = DAY_1;
  }
  dailyNotification.text = Pick(random, korean ? kDailyKo : kDailyEn, 2);
  dailyNotification.fireTime = nextMidnight;
  remindNotification.text = Pick(random, korean ? kRemindKo : kRemindEn, 3);
  remindNotification.fireTime = now + DAY_1;
}

void NotificationManager::SendNotification() {
  CreateNotification();
  if (!notifications) return;
  notifications->Schedule(dailyNotification, kDailyChannelId);
  notifications->Schedule(remindNotification, kRemindChannelId);
}
