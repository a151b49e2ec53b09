/*
 * Puts the music into the mixer during construction, while a worker thread synthesises the effects
 * into m_Ready. The worker never adds to the mixer itself: finished effects wait under m_Lock
 * until Deliver or Finish hands them over on the caller's thread.
 */
#include "desktop/ClipLoader.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "desktop/Music.h"
#include "desktop/Synth.h"

namespace desktop {
namespace {
// The sounds come second: on a busy machine the first frame's thread goes first.
void YieldToTheGame() {
#ifdef SYS_gettid
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif  // a browser's workers have no priorities
}
}  // namespace

ClipLoader::ClipLoader(Mixer& mixer) : m_Mixer(mixer) {
  for (const auto& name : EffectNames()) m_Mixer.Expect(name);
  const int rate = m_Mixer.outputRate();
  for (const char* name : {kMusicClip, kGameMusicClip}) m_Mixer.AddClip(name, MusicClip(name, rate));
  m_Effects = std::thread([this, rate] {
    YieldToTheGame();
    for (const auto& name : EffectNames()) {
      Clip clip = SynthesiseEffect(name, rate, &m_Stop);
      if (m_Stop) return;
      Made(name, std::move(clip));
    }
  });
}

ClipLoader::~ClipLoader() {
  m_Stop = true;
  // Destroying a joinable std::thread would end the program, and the worker still uses this
  // object's members.
  if (m_Effects.joinable()) m_Effects.join();
}

void ClipLoader::Made(std::string name, Clip clip) {
  std::lock_guard<std::mutex> hold(m_Lock);
  m_Ready.emplace_back(std::move(name), std::move(clip));
}

void ClipLoader::Deliver() {
  std::vector<std::pair<std::string, Clip>> ready;
  {
    std::lock_guard<std::mutex> hold(m_Lock);
    // Swapping keeps the lock short, so the worker need not wait while clips are added.
    ready.swap(m_Ready);
  }
  for (auto& [name, clip] : ready) m_Mixer.AddClip(name, std::move(clip));
}

void ClipLoader::Finish() {
  if (m_Effects.joinable()) m_Effects.join();
  Deliver();
}

}  // namespace desktop
