#pragma once
// Where sound goes: the front end's mixer on the audio device, or a headless recorder in tests.
// Clips are known by name; the back end synthesises or loads them.
#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a voice and returns its id (> 0), or 0 when the clip is unknown.
  virtual int Play(const std::string& clip, float volume, float pitch, bool loop) = 0;
  // Changes a playing voice (music pitch, mute as volume 0, pause).
  virtual void Set(int voice, float volume, float pitch, bool paused) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Length of a clip in seconds (0 when unknown).
  virtual float ClipLength(const std::string& clip) const = 0;
};

}  // namespace engine
