#include "board/BoardServices.h"

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "platform/Scene.h"
#include "services/GameSettingManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

BoardServices& BoardServices::Of(engine::Scene& scene) {
  BoardServices& services = scene.registry().Own<BoardServices>();
  services.m_Scene = &scene;
  return services;
}

GameDataManager* BoardServices::Data() const { return m_Scene->Find<GameDataManager>(); }

void BoardServices::Sfx(const std::string& name) {
  if (auto* sound = m_Scene->Find<SoundManager>()) sound->SfxPlay(name);
}
void BoardServices::SfxStep(const std::string& name, int step) {
  if (auto* sound = m_Scene->Find<SoundManager>()) sound->SfxPlayStep(name, step);
}
void BoardServices::GameMusic() {
  if (auto* sound = m_Scene->Find<SoundManager>()) sound->BgmTheme(sounds::kGameMusic);
}
void BoardServices::MusicPitch(float pitch) {
  m_Pitch = pitch;
  if (auto* sound = m_Scene->Find<SoundManager>()) sound->BgmPitch(pitch);
}
void BoardServices::StopMusic() {
  if (auto* sound = m_Scene->Find<SoundManager>()) sound->BgmStop();
}
void BoardServices::PlayMusic() {
  if (auto* sound = m_Scene->Find<SoundManager>()) sound->BgmPlay();
}
void BoardServices::Vibrate() {
  if (auto* settings = m_Scene->Find<GameSettingManager>()) settings->Vibrate();
}

void BoardServices::AddCoin(int amount) {
  if (auto* backend = m_Scene->Find<BackendManager>()) backend->AddCoin(amount, true);
}
int BoardServices::Coins() const { return Data() ? Data()->gameData.coin.GetInt() : 0; }

int BoardServices::BestScore() const { return Data() ? Data()->gameData.bestScore.GetInt() : 0; }
void BoardServices::SetBestScore(int score) {
  if (Data()) Data()->gameData.bestScore.SetInt(score);
}
void BoardServices::SaveGameData() {
  if (Data()) Data()->SaveGameData();
}
// The best score's online send comes with the leaderboards; until then it stays local.
void BoardServices::SendBestScore(int score) {
  if (auto* backend = m_Scene->Find<BackendManager>()) backend->SetBestScore(score);
}

void BoardServices::CountCollection(int level) {
  if (!Data() || level < 9 || level > 18) return;
  ++Data()->recordData.collection[static_cast<size_t>(level - 9)];
  Data()->SaveRecordData();
}
int BoardServices::CollectionCount(int level) const {
  return Data() && level >= 9 && level <= 18 ? Data()->recordData.collection[static_cast<size_t>(level - 9)] : 0;
}

// Without player data (a bare controller in a test) there is no lesson to play.
bool BoardServices::TutorialDone() const { return !Data() || Data()->tutorial; }
