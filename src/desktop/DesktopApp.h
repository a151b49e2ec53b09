#pragma once
// The vorrel program: options, the window and its frame loop, or one frame offscreen.
//
//   vorrel --help
//   vorrel [--size WxH] [--lang en|ko] [--data-dir DIR] [--seed N] [--demo | --popup | --gallery PAGE]
//          [--shot-after SECONDS FILE.png] [--quit-after SECONDS]
//   vorrel --populate-tournament N [--server URL | --data-dir DIR]   (developer: fill "TM")
//   vorrel --screenshot FILE.png [--frames N] [--script STEPS|FILE] [--screen NAME] [--size WxH] ...
//     --screen opens that screen over a game in progress (see app/screens/ScreenShots.h)
//
// Folder options: --data-dir, --cache-dir, --asset-dir (the engine's folders, platform/store/
// Paths.h). A screenshot keeps the preferences in memory unless --data-dir is given, so looking
// at a screen never changes the player's data (and creates no folder); it plays a new player.
// Without a display the window game stops at once with a message (exit status 1).
//
// Frame loop: events -> fixed ticks of 1/60 s for the time that passed (at most 5 a frame, so
// a stall does not snowball) -> sound -> draw -> present with vsync (or a sleep to 60 fps). In a
// browser the same frame runs at each of the page's paints (requestAnimationFrame) instead.
#include <SDL.h>

#include <functional>
#include <string>

namespace engine {
class BackendService;
class Scene;
}

namespace desktop {

struct Options {
  int width = 540, height = 960;
  std::string screenshot;     // draw offscreen and write this PNG
  int frames = 2;             // ticks before the screenshot (and before the script)
  bool framesGiven = false;   // --frames was given (else a bare screenshot waits for the first screen)
  std::string script;         // steps played before the screenshot (see Script.h)
  std::string screen;         // screenshot: the screen to open first
  std::string shotFile;       // window: save a screenshot after shotAfter seconds
  float shotAfter = -1;
  float quitAfter = -1;       // window: quit after this many seconds
  bool demo = false;          // the demo scene instead of the game's
  int gallery = -1;           // a page of every sprite instead of the game's
  bool popup = false;         // the demo with a pop-up over it
  std::string language;
  bool explicitDataDir = false;  // --data-dir was given
  // The folder options, absolute (a relative one is taken from the working folder when read);
  // empty: the default. RunMain hands them to the engine (platform/store/Paths.h).
  std::string dataDir, cacheDir, assetDir;
  bool help = false;             // --help: print helpText and stop
  std::string helpText;
  unsigned long long seed = 0;  // --seed N; 0: not given
  bool autoplay = false;        // window: the game plays itself (see Autoplay.h)
  std::string frameLog;         // window: each frame's times written here at the end
  std::string server;           // --server http://HOST:PORT: a vorrel-server instead of the local one
  std::string platformKeyFile;  // --platform-key-file: the key the server checks sign-in codes with
  // Window: the house ads' share of filled loads and the time a load takes (--ad-fill,
  // --ad-load). A screenshot's ads fill nothing unless its set-up shows one.
  float adFill = 0.9f;
  float adLoadSeconds = 1.5f;
  int populateTournament = 0;   // developer: fill the tournament with this many accounts, then stop
  std::string renderSounds;     // write every sound to WAV files in this folder, then stop
  engine::BackendService* backend = nullptr;  // a front end's own (see FrontEnd)
  std::function<void(engine::Scene&)> ready;  // see FrontEnd
  std::function<void(double)> frameDone;      // see FrontEnd
};

// The key the platform sign-in signs with for a vorrel-server: --platform-key-file, else
// $VORREL_PLATFORM_KEY, else the key file a server on this machine made in its default folder
// ($XDG_DATA_HOME/vorrel-server/platform.key). "" when none is found.
std::string PlatformKeyFor(const Options& options);

// Reads the command line; false with a message in `error` on a bad option or value (numbers are
// whole texts: "5x" is refused, not read as 5).
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);
// A window game, or a screenshot given --data-dir: only these create and write the data folder.
bool StoresPreferences(const Options& options);

// The seed of the game's random source: --seed N when given; otherwise `clockTicks` (the
// launch time), so each launch deals its own blocks, except for a screenshot, which keeps the
// source's fixed seed (0) so that the same options draw the same picture.
unsigned long long GameSeed(const Options& options, unsigned long long clockTicks);

// The part of a target of `w` x `h` pixels the game is drawn in: all of it unless the shape is
// wider than 3:4 or taller than 9:21.6, where bars fill the rest.
SDL_Rect LetterboxViewport(int w, int h);

// `backend`: a front end's own service (the page's fetch), kept by the caller; it stands in for
// the in-process one, with `serverOrigin` as the server the sign-in speaks to.
// `ready` runs once the window is open and the scene has booted: the front end installs its
// own ways out (links, share, notices) over the desktop's and watches the scene.
// `frameDone`, when set, is told each window frame's work (update and draw, drawing flushed) in ms.
// In a browser (__EMSCRIPTEN__) RunMain returns once the loop has started: the browser calls the
// frames from then on, so `backend` and what the callbacks use must outlive it.
struct FrontEnd {
  engine::BackendService* backend = nullptr;
  std::string serverOrigin;
  std::function<void(engine::Scene&)> ready;
  std::function<void(double)> frameDone;
};
int RunMain(int argc, char** argv, const FrontEnd& front = FrontEnd{});

}  // namespace desktop
