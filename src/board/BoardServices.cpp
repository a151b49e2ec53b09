#include "board/BoardServices.h"

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "services/GameSettingManager.h"
#include "services/SoundManager.h"

namespace {

struct State {
  float pitch = 1;
};
State& S() {
  static State s;
  return s;
}
GameDataManager* Data() { return GameDataManager::Instance; }

}  // namespace

void BoardServices::Sfx(const std::string& name) {
  if (SoundManager::Instance) SoundManager::Instance->SfxPlay(name);
}
void BoardServices::MusicPitch(float pitch) {
  S().pitch = pitch;
  if (SoundManager::Instance) SoundManager::Instance->BgmPitch(pitch);
}
void BoardServices::StopMusic() {
  if (SoundManager::Instance) SoundManager::Instance->BgmStop();
}
void BoardServices::PlayMusic() {
  if (SoundManager::Instance) SoundManager::Instance->BgmPlay();
}
void BoardServices::Vibrate() {
  if (GameSettingManager::Instance) GameSettingManager::Instance->Vibrate();
}

void BoardServices::AddCoin(int amount) {
  if (BackendManager::Instance) BackendManager::Instance->AddCoin(amount, true);
}
int BoardServices::Coins() { return Data() ? Data()->gameData.coin.GetInt() : 0; }

int BoardServices::BestScore() { return Data() ? Data()->gameData.bestScore.GetInt() : 0; }
void BoardServices::SetBestScore(int score) {
  if (Data()) Data()->gameData.bestScore.SetInt(score);
}
void BoardServices::SaveGameData() {
  if (Data()) Data()->SaveGameData();
}
// The best score's online send comes with the leaderboards; until then it stays local.
void BoardServices::SendBestScore(int) {}

void BoardServices::CountCollection(int level) {
  if (!Data() || level < 9 || level > 18) return;
  ++Data()->recordData.collection[static_cast<size_t>(level - 9)];
  Data()->SaveRecordData();
}
int BoardServices::CollectionCount(int level) {
  return Data() && level >= 9 && level <= 18 ? Data()->recordData.collection[static_cast<size_t>(level - 9)] : 0;
}

// Without player data (a bare controller in a test) there is no lesson to play.
bool BoardServices::TutorialDone() { return !Data() || Data()->tutorial; }

float BoardServices::musicPitch() { return S().pitch; }
void BoardServices::Reset() { S() = State{}; }
