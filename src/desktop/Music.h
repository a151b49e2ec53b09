#pragma once
// The music: two pieces composed here as scores (the title's calm one in F major, the game's
// livelier one in C), each longer than ninety seconds before it repeats, played by the tones of
// Tone.h while they play (a ClipStream), in stereo.
#include <string>

#include "desktop/Mixer.h"
#include "services/SoundNames.h"

namespace desktop {

inline const char* const kGameMusicClip = sounds::kGameMusic;

// The streamed clip of a music name (sounds::kMusic, sounds::kGameMusic); empty for another.
Clip MusicClip(const std::string& name, int rate = 44100);
// Renders a streamed clip into stored stereo samples: `seconds` of it, or one whole repeat
// when 0.
Clip RenderMusic(const Clip& streamed, double seconds);

}  // namespace desktop
