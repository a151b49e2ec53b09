/*
 * Renders the game's sounds to WAV files on disk. RenderSounds makes the folder, synthesises the
 * effects by name, then renders a stretch of both music clips, and passes each result to WriteWav,
 * which puts a 44-byte header in front of the raw float samples. The first file that fails ends
 * the run, with its path in the error text.
 */
#include "desktop/SoundFiles.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "desktop/Music.h"
#include "desktop/Synth.h"

namespace desktop {
namespace {
constexpr double kMusicSeconds = 60;

template <typename T>
void Put(std::ofstream& out, T v) {
  out.write(reinterpret_cast<const char*>(&v), sizeof v);  // WAV is little-endian, as is every target
}
}  // namespace

bool WriteWav(const std::string& path, const Clip& clip) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const auto channels = static_cast<uint16_t>(clip.channels);
  const auto data = static_cast<uint32_t>(clip.samples.size() * sizeof(float));
  out.write("RIFF", 4);
  // The RIFF size leaves out the 8 bytes up to and including itself: 48000 mono floats make data
  // 192000 and this field 192036.
  Put<uint32_t>(out, 36 + data);
  out.write("WAVEfmt ", 8);
  Put<uint32_t>(out, 16);
  Put<uint16_t>(out, 3);  // IEEE float
  Put<uint16_t>(out, channels);
  Put<uint32_t>(out, static_cast<uint32_t>(clip.rate));
  Put<uint32_t>(out, static_cast<uint32_t>(clip.rate) * channels * 4);
  Put<uint16_t>(out, static_cast<uint16_t>(channels * 4));
  Put<uint16_t>(out, 32);
  out.write("data", 4);
  Put<uint32_t>(out, data);
  out.write(reinterpret_cast<const char*>(clip.samples.data()), data);
  return static_cast<bool>(out);
}

bool RenderSounds(const std::string& dir, std::string& error) {
  std::error_code ec;
  // With an error_code a failure does not throw; it shows up below as a file that cannot be
  // opened.
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path folder(dir);
  auto write = [&](const std::string& name, const Clip& clip) {
    const std::string path = (folder / (name + ".wav")).string();
    if (WriteWav(path, clip)) return true;
    error = "cannot write " + path;
    return false;
  };
  for (const auto& name : EffectNames())
    if (!write(name, SynthesiseEffect(name))) return false;
  for (const char* name : {kMusicClip, kGameMusicClip})
    if (!write(name, RenderMusic(MusicClip(name), kMusicSeconds))) return false;
  return true;
}

}  // namespace desktop
