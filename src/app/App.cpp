#include "app/App.h"

#include "app/AdsScene.h"
#include <iterator>

#include "app/BoardScene.h"
#include "app/ItemsScene.h"
#include "app/OnlineScene.h"
#include "app/OutreachScene.h"
#include "app/ScreensScene.h"
#include "app/StartUp.h"
#include "board/GameManager.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "platform/Scene.h"
#include "services/CanvasScaleSetter.h"
#include "services/GameSettingManager.h"
#include "services/LanguageManager.h"
#include "services/SequenceManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "platform/audio/AudioSource.h"

namespace app {

using engine::GameObject;

void BuildScene(engine::Scene& scene, const AppOptions& options) {
  if (options.seed != 0) scene.random().Seed(options.seed);
  if (!options.language.empty()) scene.device().language = options.language;
  // The managers first: their Awake loads what the board's start reads.
  GameObject* managers = scene.CreateObject("Managers");
  auto* data = managers->AddComponent<GameDataManager>();
  // The device's vibration plugin: the settings pulse through it, the ad manager starts it.
  auto* settings = managers->AddComponent<GameSettingManager>();
  settings->vibration = options.vibration;
  auto* sequences = managers->AddComponent<SequenceManager>();
  auto* backend = managers->AddComponent<BackendManager>();
  // Before any label starts: the screens' captions are localised when they start.
  managers->AddComponent<LanguageManager>();
  auto* sound = managers->AddComponent<SoundManager>();
  sound->settings = settings;
  sound->bgmSource = scene.CreateObject("Bgm", managers)->AddComponent<engine::AudioSource>();
  sound->bgmSource->clip = sounds::kMusic;
  sound->bgmSource->loop = true;
  // Silent under the intro cover: the end of the start-up starts the music.
  sound->bgmSource->playOnAwake = false;
  sound->sfxSource = scene.CreateObject("Sfx", managers)->AddComponent<engine::AudioSource>();
  // The effects by the names the game asks for; the front end supplies a clip of each name.
  sound->sfxClips.assign(std::begin(sounds::kEffects), std::end(sounds::kEffects));
  auto* canvas = scene.CreateObject("Canvas");
  canvas->transform().StretchToParent();
  canvas->AddComponent<CanvasScaleSetter>();
  const BoardParts board = BuildBoardScene(scene, canvas);
  GameManager& game = board.game;
  const ItemsParts items = BuildItemsScene(scene, canvas, game);
  const ScreensParts screens = BuildScreensScene(scene, canvas, game, *data, *backend, *settings, *sequences);
  game.Wire({board.pool, items.hammer, items.items, screens.screens, *data, *backend, screens.progress, *sequences,
             *sound, *settings});
  // Created last, so it starts after every manager has started.
  auto* startUp = scene.CreateObject("StartUp")->AddComponent<StartUp>();
  startUp->startGame = options.startGame;
  startUp->Wire({*backend, screens.ui, game, *data, *sound});
  BuildOnline(scene, options, *backend, *startUp, screens);
  const OutreachParts outreach = BuildOutreach(scene, options.dataDir, *backend);
  BuildAds(scene, canvas, options, *startUp, screens, outreach);
}

}  // namespace app
