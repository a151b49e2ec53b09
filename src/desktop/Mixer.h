#pragma once
// Our own mixer: any number of voices over mono or stereo clips, each with its volume, pitch (by
// resampling, so pitch 2 plays twice as fast and an octave up), loop and pause, summed into
// stereo. It knows no device: AudioOut feeds it to SDL's, tests call Mix directly.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace desktop {

// A clip made while it plays (the music: minutes of it would cost tens of megabytes stored).
// Rendering depends on the frame alone, so any stretch can be rendered in any order.
class ClipStream {
 public:
  virtual ~ClipStream() = default;
  // Frames before it repeats.
  virtual size_t frames() const = 0;
  // Writes `count` stereo frames (left, right) from frame `start` into `out`; past the end it
  // goes on with the next repeat, seamlessly.
  virtual void Render(uint64_t start, size_t count, float* out) const = 0;
};

struct Clip {
  Clip(std::vector<float> s = {}, int r = 44100, int ch = 1) : samples(std::move(s)), rate(r), channels(ch) {}
  std::vector<float> samples;  // -1..1, interleaved when there are two channels
  int rate = 44100;
  int channels = 1;
  std::shared_ptr<const ClipStream> stream;  // when set, samples is empty and the stream plays
  size_t frames() const { return stream ? stream->frames() : samples.size() / std::max(channels, 1); }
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
  // Set and Stop act at once, to the sample.
  void Set(int voice, float volume, float pitch, bool paused) override;
  void Stop(int voice) override;
  // As Set, but a looping voice (the music) fades to a new volume over kFade and glides to a
  // new pitch over kGlide, so stopping, muting and the warning's speed-up are heard as moves,
  // not cuts; a one-shot changes at once.
  void Ease(int voice, float volume, float pitch, bool paused);
  // As Stop, but a looping voice fades out over kFade first (it counts as ended at once).
  void Release(int voice);
  static constexpr float kFade = 0.2f, kGlide = 0.3f;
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
    int id = 0;
    std::shared_ptr<const Clip> clip;  // none while it waits for an expected clip
    std::string waiting;
    double position = 0;  // in clip frames; a looping stream's runs on past its length
    float volume = 1, pitch = 1;        // now
    float toVolume = 1, toPitch = 1;    // where Ease moves them
    float volumeStep = 0, pitchStep = 0;  // per output frame
    bool loop = false, paused = false;
    bool released = false;  // fading out after Release; no id finds it
    std::vector<float> rendered;  // a stream's frames for the current Mix
  };
  void MixVoice(Voice& v, float* out, int frames);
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
