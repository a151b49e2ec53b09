/*
 * Holds the back end and the list of sources that play through it: sources join with Track and
 * leave with Untrack.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"

namespace engine {

AudioSystem::AudioSystem() : m_Backend(std::make_unique<HeadlessAudioBackend>()) {}

AudioSystem::~AudioSystem() {
  // A source can outlive the system; without this its destructor would call Untrack through a
  // dangling pointer.
  for (AudioSource* s : m_Sources) s->Forget();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  for (AudioSource* s : m_Sources) {
    // Stop needs the old back end, which issued the voice ids. Forget then makes the source track
    // itself again on its next play.
    s->Stop();
    s->Forget();
  }
  m_Sources.clear();
  m_Backend = std::move(backend);
}

HeadlessAudioBackend* AudioSystem::headless() {
  return dynamic_cast<HeadlessAudioBackend*>(m_Backend.get());
}

void AudioSystem::Update(float dt) {
  for (size_t i = 0; i < m_Sources.size(); ++i) m_Sources[i]->Sync(false);
  m_Backend->Advance(dt);
}

void AudioSystem::Track(AudioSource* source) {
  if (std::find(m_Sources.begin(), m_Sources.end(), source) == m_Sources.end())
    m_Sources.push_back(source);
}

void AudioSystem::Untrack(AudioSource* source) {
  m_Sources.erase(std::remove(m_Sources.begin(), m_Sources.end(), source), m_Sources.end());
}

}  // namespace engine
