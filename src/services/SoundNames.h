#pragma once
// The game's sound names: every sound effect SoundManager plays by name, and the looping music
// track of the music source. The front end supplies a clip of each name.
namespace sounds {

inline constexpr const char* kMusic = "Music";
// The music while a game is played (the title's is kMusic).
inline constexpr const char* kGameMusic = "Game Music";

inline constexpr const char* kEffects[] = {
    "Button Click", "Button Exit", "Button Play", "Shoot",      "Block",       "Merge",
    "2Comb",        "3Comb",       "4Comb",       "5Comb",      "Hammer",      "Number",
    "Game Over",    "Revive",      "New Record",  "Get Gold",   "Score Count", "Reward",
    "Round_Count",  "box_shuffle", "box_open",
};

}  // namespace sounds
