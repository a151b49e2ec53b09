#pragma once
// Writes the game's sounds to WAV files (32-bit float), for listening and for the sound test:
// every effect as "<name>.wav" and a minute of each music.
#include <string>

#include "desktop/Mixer.h"

namespace desktop {

bool WriteWav(const std::string& path, const Clip& clip);
// Every clip into `dir` (created when missing); false with a message in `error`.
bool RenderSounds(const std::string& dir, std::string& error);

}  // namespace desktop
