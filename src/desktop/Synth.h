#pragma once
// The game's sounds, synthesised at start so no sound files are needed: one clip for every
// effect name the game plays, and a looping music track.
#include <string>
#include <vector>

#include "desktop/Mixer.h"
#include "services/SoundNames.h"

namespace desktop {

// The name of the looping music clip.
inline const char* const kMusicClip = sounds::kMusic;

// Every effect name the game plays ("Button Click", "Block", "Merge", "2Comb", ...).
const std::vector<std::string>& EffectNames();
// The clip of an effect name, or an empty clip for a name it does not know.
Clip SynthesiseEffect(const std::string& name, int rate = 44100);
// About 17 seconds of music that loops without a seam.
Clip SynthesiseMusic(int rate = 44100);
// Adds every effect and the music to the mixer.
void LoadSynthesisedClips(Mixer& mixer);

}  // namespace desktop
