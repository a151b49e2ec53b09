// Each encrypted player record as the player data store loads it (Base64 -> AES -> JSON -> record):
// the first byte picks the record and whether the rest is the stored text itself or a clear JSON
// text that is encrypted first (random bytes almost never get through the cipher). A loaded
// record, saved and loaded again, is the same record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"

namespace {

struct Store {
  engine::HeadlessRunner runner;
  GameDataManager* manager = nullptr;
  Store() {
    engine::Log::SetQuiet(true);
    manager = runner.scene().CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    runner.Boot();
  }
};

template <class Record>
void LoadSaveLoad(Store& s, const char* key, Record GameDataManager::*record, void (GameDataManager::*load)(),
                  void (GameDataManager::*save)(), const std::string& stored) {
  s.runner.prefs().DeleteKey(std::string(key) + ".unreadable");
  s.runner.prefs().SetString(key, stored);
  (s.manager->*load)();
  const std::string first = ((s.manager)->*record).ToJson();
  (s.manager->*save)();
  (s.manager->*load)();
  if (((s.manager)->*record).ToJson() != first) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Store s;
  if (size == 0) return 0;
  const uint8_t pick = data[0];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (pick & 0x80) text = EncDec::Encrypt(text);
  switch (pick % 4) {
    case 0:
      LoadSaveLoad(s, GameDataManager::kDataKey, &GameDataManager::gameData, &GameDataManager::LoadGameData,
                   &GameDataManager::SaveGameData, text);
      break;
    case 1:
      LoadSaveLoad(s, GameDataManager::kRecordKey, &GameDataManager::recordData, &GameDataManager::LoadRecordData,
                   &GameDataManager::SaveRecordData, text);
      break;
    case 2:
      LoadSaveLoad(s, GameDataManager::kPfDataKey, &GameDataManager::pfData, &GameDataManager::LoadPfData,
                   &GameDataManager::SavePfData, text);
      break;
    default:
      LoadSaveLoad(s, GameDataManager::kWeeklyKey, &GameDataManager::weeklyData, &GameDataManager::LoadWeeklyData,
                   &GameDataManager::SaveWeeklyData, text);
      break;
  }
  engine::Log::Clear();
  return 0;
}
