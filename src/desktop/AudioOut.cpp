/*
 * Opens a stereo float device at the mixer's rate and keeps its queue filled from Pump. If opening
 * fails, m_Device stays 0 and Pump instead mixes and discards sound at the pace of dt.
 */
#include "desktop/AudioOut.h"

#include <string>

#include "desktop/LibraryChatter.h"
#include "platform/Log.h"

namespace desktop {
namespace {
constexpr int kChunk = 512;          // frames mixed at a time
constexpr double kAhead = 0.06;      // seconds kept queued on the device
}  // namespace

AudioOut::AudioOut(Mixer& mixer, bool openDevice) : m_Mixer(mixer), m_Buffer(2 * kChunk) {
  if (!openDevice) return;
  LibraryChatter chatter;  // the sound library's own complaints: one line of ours below instead
  auto noSound = [&chatter] {
    const std::string why = SDL_GetError();
    chatter.End();
    engine::Log::Write("audio: no sound (" + why + ")" +
                       (chatter.held() > 0 ? "; VORREL_VERBOSE=1 shows the sound library's own messages" : ""));
  };
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    noSound();
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = mixer.outputRate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kChunk;
  // With no allowed changes, SDL converts for the hardware itself, so Pump can queue the mixer's
  // format as it is.
  m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (m_Device == 0) {
    noSound();
    return;
  }
  SDL_PauseAudioDevice(m_Device, 0);
}

AudioOut::~AudioOut() {
  if (m_Device) SDL_CloseAudioDevice(m_Device);
}

void AudioOut::Pump(float dt) {
  const int rate = m_Mixer.outputRate();
  if (!m_Device) {
    // Less than a chunk carries over: at 48000 Hz, 16 ms owes 768 frames, mixes 512 and leaves
    // 256.
    m_Owed += dt * rate;
    while (m_Owed >= kChunk) {
      m_Mixer.Mix(m_Buffer.data(), kChunk);
      m_Owed -= kChunk;
    }
    return;
  }
  const Uint32 bytesPerFrame = 2 * sizeof(float);
  // At 48000 Hz the target is 2880 frames, so an empty queue takes six chunks (3072).
  while (SDL_GetQueuedAudioSize(m_Device) / bytesPerFrame < kAhead * rate) {
    m_Mixer.Mix(m_Buffer.data(), kChunk);
    SDL_QueueAudio(m_Device, m_Buffer.data(), kChunk * bytesPerFrame);
  }
}

}  // namespace desktop
