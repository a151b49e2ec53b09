#include "online/BackendManager.h"

#include <map>

#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "platform/Backend.h"
#include "platform/Log.h"

namespace {
GameData* Data() { return GameDataManager::Instance ? &GameDataManager::Instance->gameData : nullptr; }
void MarkOffData() { EncDec::SetInt(BackendManager::kOffDataKey, 1); }
}  // namespace

BackendManager::~BackendManager() = default;

bool BackendManager::OffData() { return EncDec::GetInt(kOffDataKey, 0) == 1; }
bool BackendManager::OffData2() { return EncDec::GetInt(kOffData2Key, 0) == 1; }

void BackendManager::AddCoin(int addCoin, bool save) { Change(addCoin, 0, 0, save, {true, false, false}); }

void BackendManager::AddHammerItem(int addCount, bool save) { Change(0, addCount, 0, save, {false, true, false}); }

void BackendManager::AddChangeItem(int addCount, bool save) { Change(0, 0, addCount, save, {false, false, true}); }

void BackendManager::SetPurchaseItem(int addCoin, int addHammer, int addChange, bool save) {
  Change(addCoin, addHammer, addChange, save, {true, true, true});
}

void BackendManager::Change(int addCoin, int addHammer, int addChange, bool save, Keys keys) {
  auto* data = Data();
  if (!data) {
    engine::Log::Write("BackendManager: no player data; coins and items unchanged");
    return;
  }
  data->coin.AddInt(addCoin);
  data->hammer.AddInt(addHammer);
  data->changer.AddInt(addChange);
  if (save) GameDataManager::Instance->SaveGameData();
  SendCounters(keys);
}

void BackendManager::SendCounters(Keys keys) {
  if (loginState == LoginStates::OffLine || !backend) {
    MarkOffData();
    return;
  }
  const GameData& d = *Data();
  std::map<std::string, std::string> totals;
  if (keys.coin) totals["Coin"] = d.coin.ToString();
  if (keys.hammer) totals["Hammer"] = d.hammer.ToString();
  if (keys.changer) totals["Changer"] = d.changer.ToString();
  backend->UpdateUserData(totals, engine::OnMainThread(scene().queueHandle(), [](const engine::BackendReply& reply) {
    if (reply.ok) return;
    engine::Log::Write("BackendManager: counters not stored (" + std::to_string(reply.errorCode) + ")");
    MarkOffData();
  }));
}

void BackendManager::ChangePushTag(bool bPushAllow) {
  if (loginState == LoginStates::OffLine || !backend) return;
  backend->ExecuteScript(bPushAllow ? "RemovePlayerTag" : "AddPlayerTag", R"({"tag":"NotAllow"})",
                         engine::OnMainThread(scene().queueHandle(), [](const engine::BackendReply&) {}));
}
