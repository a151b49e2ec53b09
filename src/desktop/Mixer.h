#pragma once
// Our own mixer: any number of voices over mono clips, each with its volume, pitch (by
// resampling, so pitch 2 plays twice as fast and an octave up), loop and pause, summed into
// stereo. It knows no device: AudioOut feeds it to SDL's, tests call Mix directly.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace desktop {

struct Clip {
  std::vector<float> samples;  // mono, -1..1
  int rate = 44100;
};

class Mixer : public engine::AudioBackend {
 public:
  explicit Mixer(int outputRate = 44100) : m_Rate(outputRate) {}

  // Adds or replaces a clip; voices already playing the old one keep it to their end.
  void AddClip(const std::string& name, Clip clip);
  bool HasClip(const std::string& name) const { return m_Clips.count(name) > 0; }
  // A clip still being made: a voice asked of it waits, silent and counted as playing, and
  // starts from its beginning when AddClip brings it.
  void Expect(const std::string& name) { m_Expected[name] = true; }

  int Play(const std::string& clip, float volume, float pitch, bool loop) override;
  void Set(int voice, float volume, float pitch, bool paused) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  float ClipLength(const std::string& clip) const override;

  // Writes `frames` interleaved stereo frames (left, right) into `out`, replacing what was
  // there, and moves every voice on. Finished one-shots are dropped. Voices add up exactly to
  // 0.8; louder sums are bent softly towards 1, never past it.
  void Mix(float* out, int frames);
  // Silences the whole output (the voices go on).
  void SetMuted(bool muted) { m_Muted = muted; }
  void SetMasterVolume(float v) { m_Master = v; }
  int outputRate() const { return m_Rate; }
  size_t voiceCount() const { return m_Voices.size(); }

 private:
  struct Voice {
    int id;
    std::shared_ptr<const Clip> clip;  // none while it waits for an expected clip
    std::string waiting;
    double position = 0;  // in clip samples
    float volume = 1, pitch = 1;
    bool loop = false, paused = false;
  };
  Voice* Find(int id);
  const Voice* Find(int id) const;

  int m_Rate;
  std::unordered_map<std::string, std::shared_ptr<const Clip>> m_Clips;
  std::unordered_map<std::string, bool> m_Expected;
  std::vector<Voice> m_Voices;
  int m_NextId = 1;
  bool m_Muted = false;
  float m_Master = 1;
};

}  // namespace desktop
