#pragma once
// Where sound goes: the front end's mixer on the audio device, or a headless recorder in tests.
// Clips are known by name; the back end synthesises or loads them.
//
// Contract (main thread only; a back end that mixes on another thread guards its own state):
// - A voice is one playing clip. Play starts one and returns its id (> 0, never reused), or 0
//   when the clip is unknown or no voice is free; nothing else happens then.
// - volume is 0..1 (0 is silent, the voice keeps running); pitch > 0 is the playback rate
//   (1 normal, 1.5 plays faster and higher); loop starts the clip again at its end until Stop.
// - Set changes a voice while it plays; paused keeps its place. Unknown or ended voices are
//   ignored by Set and Stop.
// - IsPlaying is true from Play until Stop or the end of a clip that does not loop (a paused
//   voice still counts: it has not ended).
//
// A back end implements the five pure calls. The audio system calls Start and Change, whose
// defaults map muting to volume 0 and one-shots to plain voices; a back end that wants to know
// more (the headless recorder) overrides them. Advance lets a back end without a device of its
// own play voices out in game time.
#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual int Play(const std::string& clip, float volume, float pitch, bool loop) = 0;
  virtual void Set(int voice, float volume, float pitch, bool paused) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Length of a clip in seconds at pitch 1 (0 when unknown).
  virtual float ClipLength(const std::string& clip) const = 0;

  // What a source asks for. A one-shot never loops and overlaps whatever its source plays.
  struct Voice {
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    bool oneShot = false;
  };
  virtual int Start(const Voice& v) {
    return Play(v.clip, v.mute ? 0 : v.volume, v.pitch, v.loop && !v.oneShot);
  }
  virtual void Change(int voice, float volume, float pitch, bool mute, bool paused) {
    Set(voice, mute ? 0 : volume, pitch, paused);
  }
  // Game time passed (the scene calls it once per frame, after the sources' changes).
  virtual void Advance(float dt) {}
};

}  // namespace engine
