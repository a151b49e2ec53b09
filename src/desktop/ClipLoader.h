#pragma once
// Makes the synthesised effects off the main thread, so the first frame does not wait for them.
// The music needs no making ahead (it is rendered while it plays) and is in the mixer at once.
// The mixer knows every name at once (a sound asked for early waits for its clip, see
// Mixer::Expect) and gets each clip from Deliver.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/Mixer.h"

namespace desktop {

class ClipLoader {
 public:
  explicit ClipLoader(Mixer& mixer);
  // Stops the making where it is (within a few thousand samples) and waits for that: quitting
  // does not wait for clips nobody will hear.
  ~ClipLoader();
  ClipLoader(const ClipLoader&) = delete;
  ClipLoader& operator=(const ClipLoader&) = delete;

  // On the mixer's thread, once a frame: hands over the clips finished since the last call.
  void Deliver();
  // Waits for every clip and hands them all over.
  void Finish();

 private:
  void Made(std::string name, Clip clip);

  Mixer& m_Mixer;
  std::mutex m_Lock;
  std::vector<std::pair<std::string, Clip>> m_Ready;
  std::atomic<bool> m_Stop{false};
  std::thread m_Effects;
};

}  // namespace desktop
