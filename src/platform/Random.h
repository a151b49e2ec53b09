#pragma once
// The game's one random source, seeded, so a game is a seed plus its inputs.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 20481) : m_Engine(seed) {}
  void Seed(uint64_t seed) { m_Engine.seed(seed); }
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return minInclusive + static_cast<int>(m_Engine() % static_cast<uint64_t>(maxExclusive - minInclusive));
  }
  // A real number in [min, max].
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // A real number in [0, 1].
  float Value() { return static_cast<float>(m_Engine() >> 40) / static_cast<float>((1u << 24) - 1); }

 private:
  std::mt19937_64 m_Engine;
};

}  // namespace engine
