#pragma once
// The scene's audio: the back end and the sources that play through it. The scene calls Update
// at the end of every frame.
//
// By default the system plays into a HeadlessAudioBackend (tests read it through headless());
// the desktop front end puts its mixer in with SetBackend before the scene boots.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class AudioSource;
class HeadlessAudioBackend;

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Replaces the back end; what was playing on the old one is stopped and forgotten.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *m_Backend; }
  // The back end when it is the headless recorder, else nullptr.
  HeadlessAudioBackend* headless();

  // Sends the sources' changed settings to their voices, then lets the back end advance.
  void Update(float dt);

  // The sources' own use.
  void Track(AudioSource* source);
  void Untrack(AudioSource* source);

 private:
  std::unique_ptr<AudioBackend> m_Backend;
  std::vector<AudioSource*> m_Sources;
};

}  // namespace engine
