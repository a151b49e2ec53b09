#include "board/BoardServices.h"

#include <array>

namespace {

// Stand-ins for the player data until its store is part of the game: what a fresh player has.
struct State {
  std::vector<std::string> sounds;
  float pitch = 1;
  int coins = 0;
  int bestScore = 0;
  std::array<int, 10> collection{};
};
State& S() {
  static State s;
  return s;
}

}  // namespace

void BoardServices::Sfx(const std::string& name) { S().sounds.push_back(name); }
void BoardServices::MusicPitch(float pitch) { S().pitch = pitch; }
void BoardServices::StopMusic() {}
void BoardServices::Vibrate() {}

void BoardServices::AddCoin(int amount) { S().coins += amount; }
int BoardServices::Coins() { return S().coins; }

int BoardServices::BestScore() { return S().bestScore; }
void BoardServices::SetBestScore(int score) { S().bestScore = score; }
void BoardServices::SaveGameData() {}
void BoardServices::SendBestScore(int) {}

void BoardServices::CountCollection(int level) {
  if (level >= 9 && level <= 18) ++S().collection[level - 9];
}
int BoardServices::CollectionCount(int level) {
  return level >= 9 && level <= 18 ? S().collection[level - 9] : 0;
}

bool BoardServices::TutorialDone() { return true; }

std::vector<std::string>& BoardServices::sounds() { return S().sounds; }
float BoardServices::musicPitch() { return S().pitch; }
void BoardServices::Reset() { S() = State{}; }
