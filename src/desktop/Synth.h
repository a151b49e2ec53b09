#pragma once
// The game's sounds, synthesised at start so no sound files are needed: one clip for every
// effect name the game plays, and the music (see Music.h). Each effect belongs to a loudness
// class and is levelled to that class's EBU R128 target, so a coin is never louder than a
// combo however its waveform peaks.
#include <atomic>
#include <string>
#include <vector>

#include "desktop/Mixer.h"
#include "services/SoundNames.h"

namespace desktop {

// The name of the title's music clip (the game's own is kGameMusicClip, Music.h).
inline const char* const kMusicClip = sounds::kMusic;

// Loudness classes, loudest last but one: taps and clicks; what plays on every shot (Shoot,
// Block, Merge) and the items; rewards and coins; the big moments (combos, New Record, Revive,
// Game Over); the music under it all.
enum class SoundClass { Tap, Core, Reward, Big, Music };
// The class's target in LUFS: an effect's loudest 400 ms window (momentary loudness), the
// music's integrated loudness.
double ClassLoudness(SoundClass c);

// Every effect name the game plays ("Button Click", "Block", "Merge", "2Comb", ...).
const std::vector<std::string>& EffectNames();
// The clip of an effect name, or an empty clip for a name it does not know. When `cancel`
// turns true the making stops within a few thousand samples and the clip comes back empty.
Clip SynthesiseEffect(const std::string& name, int rate = 44100, const std::atomic<bool>* cancel = nullptr);
// The title's music, one whole loop rendered (stereo).
Clip SynthesiseMusic(int rate = 44100);
// Adds every effect and both musics to the mixer.
void LoadSynthesisedClips(Mixer& mixer);

}  // namespace desktop
