#pragma once
// A component that plays clips through the scene's audio system.
//
// The fields may be changed at any time; the audio system sends volume, pitch and mute to the
// playing voices at the end of the frame (Scene::Tick). Play, Stop, Pause and PlayOneShot act at
// once. Muting silences the output only: the voices keep running and keep their place. A source
// that is switched off (or on an inactive object) plays nothing and stops what it played.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  std::string clip;
  bool loop = false;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback rate, kept within [kMinPitch, kMaxPitch]
  bool mute = false;
  // Plays `clip` whenever the source becomes active and enabled (at start-up too).
  bool playOnAwake = false;

  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 3.0f;

  // Starts `clip` from its beginning, replacing what the source itself was playing (its
  // one-shots go on). Nothing plays when the clip is empty or unknown.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause or Play goes on.
  void Pause();
  void UnPause();
  // The source's own clip has been started and has not ended, been stopped or paused.
  // One-shots do not count.
  bool isPlaying() const;
  // Plays `oneShot` once over whatever the source plays, at volume x volumeScale, with the
  // source's pitch x pitchScale and mute. Any number overlap.
  void PlayOneShot(const std::string& oneShot, float volumeScale = 1, float pitchScale = 1);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The audio system's own use.
  void Sync(bool force);
  void Forget() { m_System = nullptr; m_Voice = 0; m_OneShots.clear(); }
  int voice() const { return m_Voice; }

 private:
  struct OneShot {
    int voice;
    float scale;
    float pitchScale;
  };
  AudioSystem* System();
  float Volume(float scale) const;
  float Pitch(float scale = 1) const;

  AudioSystem* m_System = nullptr;
  int m_Voice = 0;
  std::vector<OneShot> m_OneShots;
  bool m_Paused = false;
  // What the voices were last told.
  float m_SentVolume = -1, m_SentPitch = -1;
  bool m_SentMute = false;
};

}  // namespace engine
