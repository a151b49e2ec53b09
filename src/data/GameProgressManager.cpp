/*
 * Holds the unfinished game in memory and moves it to and from the preference store. Start loads
 * it through ReadStored, which decrypts, parses and checks the board in that order, each step
 * needing the one before. SaveProgress writes the record it is handed and does not copy it into
 * progressData.
 */
#include "data/GameProgressManager.h"

#include "data/EncDec.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/store/PreferenceStore.h"

GameProgressManager::~GameProgressManager() = default;

void GameProgressManager::Start() { LoadProgress(); }

std::optional<GameProgressData> GameProgressManager::ReadStored(const std::string& stored, int width,
                                                                int height, std::string* error) {
  // Handled first, since an empty text is not JSON and would be reported as a broken snapshot.
  if (stored.empty()) return GameProgressData();
  const auto plain = EncDec::TryDecrypt(stored);
  if (!plain) {
    if (error) *error = "it is not valid cipher text";
    return std::nullopt;
  }
  std::string why;
  auto data = GameProgressData::FromJson(*plain, &why);
  if (!data) {
    if (error) *error = "it is not a valid snapshot (" + why + ")";
    return std::nullopt;
  }
  if (!data->FitsBoard(width, height, &why)) {
    if (error) *error = "it " + why;
    return std::nullopt;
  }
  return data;
}

void GameProgressManager::LoadProgress() {
  const std::string stored = scene().prefs().GetString(kProgressKey, "");
  if (stored.empty()) return;
  std::string why;
  if (auto data = ReadStored(stored, boardWidth, boardHeight, &why)) {
    progressData = std::move(*data);
    return;
  }
  // LoadProgress can be called again, so whatever an earlier load left must go too.
  progressData.Clear();
  engine::Log::Write(std::string("GameProgressManager: stored \"") + kProgressKey + "\" is discarded because " +
                     why + "; the next game starts fresh");
}

// Does not consult ShouldSave; that decision belongs to the caller.
void GameProgressManager::SaveProgress(const GameProgressData& data) {
  scene().prefs().SetString(kProgressKey, EncDec::Encrypt(data.ToJson()));
}

void GameProgressManager::ClearProgress() {
  progressData.Clear();
  scene().prefs().DeleteKey(kProgressKey);
}

bool GameProgressManager::ShouldSave(GameState state, bool tutorialPlay, GameMode mode) {
  return state != GameState::NONE && !tutorialPlay && mode != GameMode::TOURNAMENT;
}
