#pragma once
// Music and sound effects by name. Game code never touches the audio sources: it asks for an
// effect by its clip name ("Merge", "Button Click", ...) and the settings screens call the
// OnOff operations after flipping a setting. The board and the screens alike ask here, so the
// effects asked for are kept here, for vorrel-sim and the tests.
#include <map>
#include <string>
#include <vector>

#include "platform/SingleInstance.h"
#include "services/Sounds.h"

namespace engine {
class AudioSource;
}
class GameSettingManager;

class SoundManager : public engine::SingleInstance<SoundManager, Sounds> {
 public:
  // "Block" starts at most once per this many seconds.
  static constexpr float kBlockSoundPause = 0.1f;

  // Set in the scene: the music source (its clip is the music) and the effects source.
  engine::AudioSource* bgmSource = nullptr;
  engine::AudioSource* sfxSource = nullptr;
  // Set in the scene: the music and effects settings the sources' mutes follow (none: never muted).
  const GameSettingManager* settings = nullptr;
  // Every effect's clip; a clip's name is the effect's name.
  std::vector<std::string> sfxClips;
  // Built at Start from sfxClips; the first clip of a name wins.
  std::map<std::string, std::string> sfxDic;
  // True for 0.1 s after a "Block" sound.
  bool blockSound = false;
  // Every effect asked for in this scene, in order, whether it played or not (an unknown name,
  // a muted source, a landing sound within the pause).
  std::vector<std::string> asked;

  ~SoundManager() override;
  void Start() override;

  // Plays the effect once, over whatever the source plays. Unknown names are ignored.
  void SfxPlay(const std::string& name) override;
  // Pitched up a major scale: steps 1..7 are its second to its octave, higher steps stay there.
  void SfxPlayStep(const std::string& name, int step) override;
  // Plays the effect alone: stops the source and makes the clip its own.
  void SfxPlay2(const std::string& name);
  void SfxPlayButtonClick();
  void SfxStop();

  // Volume 1; starts the music looping when it is not playing.
  void BgmPlay() override;
  // Volume 0; the music runs on silently, so BgmPlay resumes it where it is.
  void BgmStop();
  void BgmPitch(float value) override;
  // Changes the music source's clip; music that was playing goes on with the new clip from its
  // start at the same volume (the front end fades one into the other).
  void BgmTheme(const std::string& clip) override;
  // Mute the source exactly when its setting is off; the source keeps playing.
  void BgmOnOff() override;
  void SfxOnOff() override;

 private:
  const std::string* Clip(const std::string& name) const;
  void DelayBlockSound();
};
