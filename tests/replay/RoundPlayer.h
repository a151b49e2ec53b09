#pragma once
// Tournament rounds played the way the game plays them: one scene for many rounds in a row (its
// pools and sources warm from the rounds before), the boost screen's play tapped, the countdown
// run, then seeded random drags released at seeded random moments until the round ends. Each
// round leaves the record the game took, its resting board at the end and its score.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardBlock.h"
#include "data/RoundRecord.h"
#include "platform/HeadlessRunner.h"
#include "platform/Random.h"

namespace engine {
class BackendService;
class PreferenceStore;
}  // namespace engine

namespace replaytest {

struct PlayedRound {
  RoundRecord record;
  std::vector<BoardBlock> board;
  int shots = 0;
};

class RoundPlayer {
 public:
  explicit RoundPlayer(uint64_t seed, int width = 540, int height = 960);
  // The game against the vorrel-server at `serverUrl`, signed in as a new guest.
  RoundPlayer(uint64_t seed, const std::string& serverUrl, const std::string& platformKey);
  // The game on `prefs` (a device, kept by the caller) through `backend`: the device's own
  // start-up login when it has an account, else a new guest's.
  RoundPlayer(uint64_t seed, engine::BackendService& backend, engine::PreferenceStore& prefs);
  ~RoundPlayer();
  // Plays round `round` (1..3) on `ticket`'s seed, ticket and version; `idle`: no shot at all.
  PlayedRound Play(int round, const RoundRecord& ticket, bool idle = false);
  // The same on a seed alone.
  PlayedRound Play(int round, uint64_t roundSeed, bool idle = false);
  // Against the server: the round's ticket is the one the game asks for (awaited before the
  // boost screen's play), and after the round the game's own writes run for `seconds`.
  PlayedRound PlayOnline(int round, float seconds);
  // Frames paced for a server's replies until `done`, at most `gameSeconds`.
  bool RunFor(const std::function<bool()>& done, float gameSeconds) { return RunPaced(done, gameSeconds, 5); }

 private:
  void Shoot();
  void SignIn(bool guestLogin);
  PlayedRound PlayRound(int round, const RoundRecord* ticket, bool idle);
  // Frames with a pause each, so that the server's replies (another process) come in game time.
  bool RunPaced(const std::function<bool()>& done, float gameSeconds, int millisecondsPerFrame);
  std::unique_ptr<engine::HeadlessRunner> m_Runner;
  engine::Random m_Random;
};

}  // namespace replaytest
