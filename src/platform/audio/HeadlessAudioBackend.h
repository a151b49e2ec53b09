#pragma once
// A back end without a device: it keeps every voice it was asked for, plays them out in game
// time, and lets tests read what was played. Every clip of a non-empty name is known; its
// length is 1 s unless SetClipLength says otherwise.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class HeadlessAudioBackend : public AudioBackend {
 public:
  struct VoiceState {
    int id = 0;
    Voice request;         // as started
    float volume = 1;      // as now
    float pitch = 1;
    bool mute = false;
    bool paused = false;
    bool playing = true;   // not stopped or ended
    bool stopped = false;  // ended by Stop
    float position = 0;    // seconds into the clip
  };

  int Play(const std::string& clip, float volume, float pitch, bool loop) override;
  void Set(int voice, float volume, float pitch, bool paused) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  float ClipLength(const std::string& clip) const override;
  int Start(const Voice& v) override;
  void Change(int voice, float volume, float pitch, bool mute, bool paused) override;
  void Advance(float dt) override;

  void SetClipLength(const std::string& clip, float seconds) { m_Lengths[clip] = seconds; }

  // Every voice started since the last Clear, in order (ended ones included).
  std::vector<VoiceState> voices() const;
  const VoiceState* voice(int id) const;
  // Voices of `clip` (every clip when empty) that are playing now.
  int PlayingCount(const std::string& clip = "") const;
  // Names of the clips started since the last Clear, in order.
  std::vector<std::string> PlayedClips() const;
  // Starts a new record; voices keep playing and can still be changed and stopped.
  void Clear() { m_RecordStart = m_Voices.size(); }

 private:
  VoiceState* Find(int id);
  std::vector<VoiceState> m_Voices;  // m_Voices[i] has the id i + 1
  std::vector<int> m_Playing;        // ids not yet ended, so a frame visits only those
  size_t m_RecordStart = 0;
  std::map<std::string, float> m_Lengths;
};

}  // namespace engine
