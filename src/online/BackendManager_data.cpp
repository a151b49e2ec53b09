// Coins, items, best score and trophies with their offline flags, the key/value data and
// statistics reads, and the push side (token registration, pushed rewards, the "NotAllow" tag).
#include <map>

#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "online/BackendViews.h"
#include "online/ReplyCheck.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/GameSettingManager.h"

using engine::BackendReply;

namespace {
// Changes the counters and scores locally, sends them to the backend, and applies what the backend
// returns. Coin and item changes run through Change and SendCounters, which send totals; a write
// that cannot be made raises an encrypted flag, and GetMyData or a later confirmed best score
// sends the totals again. Replies to the two reads go through ApplyUserData and ApplyStatistics,
// which overwrite local values, so unsent changes must be written before they are read back. Push
// registration waits for a finished online login, while pushed rewards are stored first and shown
// when the title is active.
void MarkOffData() { EncDec::SetInt(BackendManager::kOffDataKey, 1); }
}  // namespace

// A flag that was never written reads as 0, meaning nothing is unsent.
bool BackendManager::OffData() { return EncDec::GetInt(kOffDataKey, 0) == 1; }
bool BackendManager::OffData2() { return EncDec::GetInt(kOffData2Key, 0) == 1; }

// --- coins and items ---

void BackendManager::AddCoin(int addCoin, bool save) { Change(addCoin, 0, 0, save, {true, false, false}); }

// The last argument selects the keys to send, so a hammer change does not rewrite "Coin" or
// "Changer" on the server.
void BackendManager::AddHammerItem(int addCount, bool save) { Change(0, addCount, 0, save, {false, true, false}); }

void BackendManager::AddChangeItem(int addCount, bool save) { Change(0, 0, addCount, save, {false, false, true}); }

// All three totals go out even when an amount is 0. With 500 coins, 2 hammers and 4 changers, a
// call with (-200, 1, 0) sends 300, 3 and 4 in one write, so the payment and the item cannot be
// stored apart.
void BackendManager::SetPurchaseItem(int addCoin, int addHammer, int addChange, bool save) {
  Change(addCoin, addHammer, addChange, save, {true, true, true});
}

// The wallet changes before SendCounters reads the totals; the other way round the server would
// get the old values.
void BackendManager::Change(int addCoin, int addHammer, int addChange, bool save, Keys keys) {
  GameDataManager& store = PlayerData();
  store.wallet.Add(addCoin, addHammer, addChange);
  if (save) store.SaveGameData();
  SendCounters(keys);
}

// Sends totals and not differences, so repeating a write does no harm and a later one makes up for
// one that was lost. This is also why a single flag is enough, with no list of missed changes.
void BackendManager::SendCounters(Keys keys) {
  if (loginState == LoginStates::OffLine || !backend) {
    MarkOffData();
    return;
  }
  const GameData& d = PlayerData().gameData;
  std::map<std::string, std::string> totals;
  if (keys.coin) totals["Coin"] = d.coin.ToString();
  if (keys.hammer) totals["Hammer"] = d.hammer.ToString();
  if (keys.changer) totals["Changer"] = d.changer.ToString();
  // Success leaves the flag alone, because an earlier failure may have concerned a different
  // counter than the ones sent here.
  backend->UpdateUserData(totals, Answer([](const BackendReply& reply) {
    if (reply.ok) return;
    engine::Log::Write("BackendManager: counters not stored (" + std::to_string(reply.errorCode) + ")");
    MarkOffData();
  }));
}

// --- best score and trophies ---

void BackendManager::SetBestScore(int score) {
  if (loginState == LoginStates::OffLine || !backend) {
    EncDec::SetInt(kOffData2Key, 1);
    return;
  }
  // Flagged until the service confirms: a write still in flight when the app closes would
  // otherwise let the next login read the older "HighScore" back over the local best. Sending the
  // best again is harmless, as the service keeps the highest value.
  EncDec::SetInt(kOffData2Key, 1);
  backend->UpdateStatistics({{"HighScore", score, -1}}, Answer([this](const BackendReply& reply) {
    if (!reply.ok) {
      engine::Log::Write("BackendManager: best score not stored (" + std::to_string(reply.errorCode) + ")");
      EncDec::SetInt(kOffData2Key, 1);
      return;
    }
    EncDec::SetInt(kOffData2Key, 0);
    // The service has just answered, so counters that could not be sent before go out now instead
    // of waiting for the next login.
    if (OffData()) {
      UpdateOffLineData();
      EncDec::SetInt(kOffDataKey, 0);
    }
  }));
}

// Unlike the best score, a trophy write that is skipped or refused raises no flag and is not
// repeated.
void BackendManager::SetTropy(int trophy) {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->UpdateStatistics({{"Trophy", trophy, -1}}, Answer([](const BackendReply&) {}));
}

// --- key/value data ---

void BackendManager::SetUserDataInit() {
  if (loginState == LoginStates::OffLine || !backend) return;
  // The counters start from the local values and not from zero, so what was earned before the
  // account existed is kept. All nine keys go in one write.
  const GameData& d = PlayerData().gameData;
  backend->UpdateUserData({{"Coin", d.coin.ToString()},
                           {"Hammer", d.hammer.ToString()},
                           {"Changer", d.changer.ToString()},
                           {"TmVersion", "-1"},
                           {"TmRewardVersion", "-1"},
                           {"Round1", "0"},
                           {"Round2", "0"},
                           {"Round3", "0"},
                           {"Rank", "-1"}},
                          Answer([](const BackendReply&) {}));
}

void BackendManager::UpdateOffLineData() {
  if (loginState == LoginStates::OffLine || !backend) return;
  const GameData& d = PlayerData().gameData;
  backend->UpdateUserData({{"Coin", d.coin.ToString()}, {"Hammer", d.hammer.ToString()}, {"Changer", d.changer.ToString()}},
                          Answer([this](const BackendReply& reply) {
                            // The read follows only a confirmed write; sent side by side, it could
                            // bring back the older totals and undo the local changes. During the
                            // start-up this read is the one CountRead waits for.
                            if (reply.ok) GetUserData();
                          }));
}

void BackendManager::GetUserData() {
  if (!backend) return;
  backend->GetUserData(Answer([this](const BackendReply& reply) {
    if (!reply.ok) return;  // the start-up wait stays a reply short; its time-out ends it
    // A reply without usable data is logged and still counted by the next line, so it does not
    // hold up the start-up.
    ApplyUserData(reply);
    CountRead();
  }));
}

// Each known key's value parses as decimal text (anything else reads 0); unknown keys and entries
// of the wrong shape are ignored, keys missing on the server keep the local values.
void BackendManager::ApplyUserData(const BackendReply& reply) {
  GameDataManager& store = PlayerData();
  // The key is tested first because [] on a const JSON object must not be used with a missing key.
  // Binding the result to a const reference keeps the temporary alive until the method returns.
  const nlohmann::json& data = reply.body.contains("data") ? reply.body["data"] : nlohmann::json();
  if (!data.is_object()) {
    engine::Log::Write("BackendManager: a data reply without data");
    return;
  }
  // Tells a missing key (nullopt, keep the local value) from a malformed one (0). An entry
  // {"value": "250"} gives 250, and an entry without a text value gives 0.
  auto read = [&data](const char* key) -> std::optional<int> {
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    std::optional<std::string> text = reply_check::String(*it, "value");
    return text ? reply_check::IntText(*text) : 0;
  };
  store.wallet.Set(read("Coin"), read("Hammer"), read("Changer"));
  if (auto v = read("TmVersion")) tournament.SetPreviousVersion(*v);
  if (auto v = read("TmRewardVersion")) tournament.SetRewardVersion(*v);
  // The three bests are restored in one call, so a round missing on the server is passed its
  // current value.
  tournament.RestoreRounds(read("Round1").value_or(round1.GetInt()), read("Round2").value_or(round2.GetInt()),
                           read("Round3").value_or(round3.GetInt()));
  if (auto v = read("Rank")) tournament.SetPrevRank(*v);
  LoadRoundsVersion();
  store.SaveGameData();
  Views().PlayerDataChanged();
}

// --- statistics ---

void BackendManager::GetStatics() {
  // There is no offline test here: GetMyData calls this only after a login.
  if (!backend) return;
  backend->GetStatistics(Answer([this](const BackendReply& reply) {
    if (!reply.ok) return;
    ApplyStatistics(reply, true);
    CountRead();
  }));
}

// The variant for a start-up that has just sent a local best: it takes trophies and the tournament
// score but leaves the best score alone.
void BackendManager::GetStatics2() {
  if (!backend) return;
  backend->GetStatistics(Answer([this](const BackendReply& reply) {
    if (!reply.ok) return;
    ApplyStatistics(reply, false);
    CountRead();
  }));
}

void BackendManager::ApplyStatistics(const BackendReply& reply, bool withHighScore) {
  GameDataManager& data = PlayerData();
  const nlohmann::json& list = reply.body.contains("statistics") ? reply.body["statistics"] : nlohmann::json();
  if (!list.is_array()) {
    engine::Log::Write("BackendManager: a statistics reply without statistics");
    return;
  }
  for (const nlohmann::json& s : list) {
    const std::optional<std::string> name = reply_check::String(s, "name");
    const std::optional<int> value = reply_check::Int(s, "value");
    // One bad entry is skipped and the rest of the list still applies.
    if (!name || !value) continue;
    if (*name == "HighScore" && withHighScore) {
      // The server's value replaces the local best even when it is lower, which is why an unsent
      // best has to be flagged before the next login.
      data.gameData.bestScore.SetInt(*value);
      data.SaveGameData();
    } else if (*name == "Trophy") {
      data.pfData.trophy = *value;
      data.SavePfData();
    } else if (*name == "TM") {
      tournament.SetScore(*value);
    }
  }
  Views().PlayerDataChanged();
}

// --- push ---

std::string BackendManager::PushType() { return EncDec::GetString(kPushTypeKey); }
int BackendManager::PushVersion() { return EncDec::GetInt(kPushVersionKey, 0); }
std::string BackendManager::PushMessage() { return EncDec::GetString(kPushMessageKey); }
int BackendManager::PushCoin() { return EncDec::GetInt(kPushCoinKey, 0); }
void BackendManager::SetPushType(const std::string& type) { EncDec::SetString(kPushTypeKey, type); }

void BackendManager::SetPushToken(const std::string& token) {
  // Kept even when it cannot be registered yet: a token that arrives during the login is picked up
  // by the RegisterForPush call in EndGetData.
  pushToken = token;
  RegisterForPush();
}

void BackendManager::RegisterForPush() {
  if (loginState != LoginStates::OnLine || !endLogin || pushToken.empty() || !backend) return;
  // The old token is dropped and messaging is enabled again half a second later. Nothing is
  // registered in this call; with the flag cleared, the next one sends whatever token is then
  // held.
  if (RefreshPushYToken) {
    if (dropPushToken) dropPushToken();
    Invoke("PushTokeEnable", 0.5f, [this] {
      if (pushTokenEnable) pushTokenEnable();
    });
    RefreshPushYToken = false;
    return;
  }
  pushRegistered = false;
  // An error or a time-out also sets this, so a refused registration does not hold back the poll
  // for good.
  backend->RegisterPush(pushToken, Answer([this](const BackendReply&) { pushRegistered = true; }));
}

void BackendManager::PushNotificationCoin(int version, const std::string& message, int coin) {
  // Stored before the checks, so that a reward arriving during the login or outside the title
  // screen can still be read later through the PushInbox getters.
  EncDec::SetInt(kPushVersionKey, version);
  EncDec::SetString(kPushMessageKey, message);
  EncDec::SetInt(kPushCoinKey, coin);
  if (!endLogin || !Views().TitleActive()) return;
  const bool push = scene().Find<GameSettingManager>() ? scene().Get<GameSettingManager>().push : true;
  if (push) {
    Views().ShowPushNotice(message, coin);
    return;
  }
  // With push switched off the reward is discarded without a notice. The version stays stored, as
  // it does in ClearPush.
  EncDec::SetString(kPushTypeKey, "");
  EncDec::SetString(kPushMessageKey, "");
  EncDec::SetInt(kPushCoinKey, 0);
}

void BackendManager::ClearPush() {
  EncDec::SetString(kPushTypeKey, "");
  EncDec::SetString(kPushMessageKey, "");
  EncDec::SetInt(kPushCoinKey, 0);
}

void BackendManager::ChangePushTag(bool bPushAllow) {
  // The tag says "NotAllow", so the sense is reversed: allowing push removes it, forbidding push
  // adds it.
  if (bPushAllow)
    ExecuteRemoveNotAllowTag();
  else
    ExecuteAddNotAllowTag();
}
