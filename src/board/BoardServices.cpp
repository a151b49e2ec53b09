/*
 * Passes the board's requests on to the sound, settings, backend and game data services, so board
 * code need not know them. Apart from the remembered music pitch it keeps no state of its own
 * here.
 */
#include "board/BoardServices.h"

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "services/GameSettingManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

void BoardServices::Sfx(const std::string& name) { m_Links.sound.SfxPlay(name); }
void BoardServices::SfxStep(const std::string& name, int step) { m_Links.sound.SfxPlayStep(name, step); }
void BoardServices::GameMusic() { m_Links.sound.BgmTheme(sounds::kGameMusic); }
void BoardServices::MusicPitch(float pitch) {
  // Remembered as well as sent, so the board's last requested pitch stays known on this side.
  m_Pitch = pitch;
  m_Links.sound.BgmPitch(pitch);
}
void BoardServices::StopMusic() { m_Links.sound.BgmStop(); }
void BoardServices::PlayMusic() { m_Links.sound.BgmPlay(); }
void BoardServices::Vibrate() { m_Links.settings.Vibrate(); }

// Coins are added through the backend but read back from the local game data.
void BoardServices::AddCoin(int amount) { m_Links.backend.AddCoin(amount, true); }
int BoardServices::Coins() const { return m_Links.data.gameData.coin.GetInt(); }

int BoardServices::BestScore() const { return m_Links.data.gameData.bestScore.GetInt(); }
// Changes the value in memory only; SaveGameData is a separate call.
void BoardServices::SetBestScore(int score) { m_Links.data.gameData.bestScore.SetInt(score); }
void BoardServices::SaveGameData() { m_Links.data.SaveGameData(); }
// The best score's online send comes with the leaderboards; until then it stays local.
void BoardServices::SendBestScore(int score) { m_Links.backend.SetBestScore(score); }

void BoardServices::CountCollection(int level) {
  // Levels 9 to 18 map to entries 0 to 9, so level 18 counts in entry 9. Others are ignored, which
  // keeps the index in range, and a counted one is saved at once.
  if (level < 9 || level > 18) return;
  ++m_Links.data.recordData.collection[static_cast<size_t>(level - 9)];
  m_Links.data.SaveRecordData();
}
int BoardServices::CollectionCount(int level) const {
  // The same range as in CountCollection; a level outside it reads as 0.
  return level >= 9 && level <= 18 ? m_Links.data.recordData.collection[static_cast<size_t>(level - 9)] : 0;
}

bool BoardServices::TutorialDone() const { return m_Links.data.tutorial; }
