/*
 * Keeps the player's switches in memory and in the preferences, and limits how often the device
 * vibrates. Awake loads the stored values, and each Save method flips the value in memory and
 * writes the result, so loading must come first.
 */
#include "services/GameSettingManager.h"

#include "platform/Scene.h"
#include "platform/Vibration.h"
#include "services/PushTag.h"
#include "platform/store/PreferenceStore.h"

bool GameSettingManager::Load(const char* key) { return scene().prefs().GetInt(key, 1) == 1; }

void GameSettingManager::Store(const char* key, bool on) { scene().prefs().SetInt(key, on ? 1 : 0); }

GameSettingManager::~GameSettingManager() = default;

void GameSettingManager::Awake() {
  canVib = true;
  LoadPush();
  LoadSfx();
  LoadBgm();
  LoadVib();
}

// The assignment inside the call flips the field first, so the new value is the one stored.
void GameSettingManager::SaveBgm() { Store(PPKEY_BGM, bgm = !bgm); }
void GameSettingManager::SaveSfx() { Store(PPKEY_SFX, sfx = !sfx); }
void GameSettingManager::SaveVib() { Store(PPKEY_VIB, vib = !vib); }

void GameSettingManager::SavePush() {
  Store(PPKEY_PUSH, push = !push);
  scene().Get<PushTag>().ChangePushTag(push);
}

void GameSettingManager::LoadBgm() { bgm = Load(PPKEY_BGM); }
void GameSettingManager::LoadSfx() { sfx = Load(PPKEY_SFX); }
void GameSettingManager::LoadVib() { vib = Load(PPKEY_VIB); }
void GameSettingManager::LoadPush() { push = Load(PPKEY_PUSH); }

void GameSettingManager::Delay(float time) {
  canVib = false;
  Invoke("CanVib", time, [this] { CanVib(); });
}

void GameSettingManager::CanVib() { canVib = true; }

bool GameSettingManager::Vibrate() {
  if (!vib || !canVib) return false;
  if (vibration) vibration->Vibrate(kVibrationMs);
  // The gate closes even when no plugin is set, and the result is still true.
  Delay(kVibrationMs / 1000.0f);
  return true;
}
