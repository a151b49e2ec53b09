#pragma once
// The clip names the front end's synthesiser provides: every sound effect the game plays by
// name, and the looping music track for the music source.
namespace engine::clips {

inline constexpr const char* kMusic = "Music";

inline constexpr const char* kEffects[] = {
    "Button Click", "Button Exit", "Button Play", "Shoot",      "Block",       "Merge",
    "2Comb",        "3Comb",       "4Comb",       "5Comb",      "Hammer",      "Number",
    "Game Over",    "Revive",      "New Record",  "Get Gold",   "Score Count", "Reward",
    "Round_Count",  "box_shuffle", "box_open",
};

}  // namespace engine::clips
