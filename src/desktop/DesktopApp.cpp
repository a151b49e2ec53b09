#include "desktop/DesktopApp.h"

#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "app/PopulateTournament.h"
#include "app/screens/ScreenShots.h"
#include "desktop/AudioOut.h"
#include "desktop/Autoplay.h"
#include "desktop/ClipLoader.h"
#include "desktop/DemoScene.h"
#include "desktop/DesktopOutreach.h"
#include "desktop/LibraryChatter.h"
#include "desktop/Mixer.h"
#include "desktop/Offscreen.h"
#include "desktop/Renderer.h"
#include "desktop/RendererChoice.h"
#include "desktop/RumbleVibration.h"
#include "desktop/Script.h"
#include "desktop/SoundFiles.h"
#include "desktop/Synth.h"
#include "desktop/WindowEvents.h"
#include "platform/CommandLine.h"
#include "platform/GameObject.h"
#include "online/BackendManager.h"
#include "platform/backend/HttpTransport.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "replay/ReplayChecker.h"
#include "platform/audio/AudioSystem.h"
#include "platform/store/FilePreferenceStore.h"
#include "platform/store/Files.h"
#include "platform/store/Paths.h"
#include "platform/store/Resources.h"
#include "platform/store/PreferenceStore.h"
#include "platform/signin/ServerAuthCode.h"
#include "platform/ui/Graphic.h"
#include "services/CanvasScaleSetter.h"

namespace desktop {
namespace {

bool NamedVideoDriver() {
  const char* named = std::getenv("SDL_VIDEODRIVER");
  return named && *named;
}

bool NoDisplayDriver(const char* driver) {
  const std::string name = driver ? driver : "";
  return name.empty() || name == "offscreen" || name == "dummy" || name == "evdev";
}

constexpr float kStep = 1.0f / 60.0f;
// A screen shot of one screen: the start-up's end, then the screen's own animations.
constexpr int kStartUpFrames = 45;
constexpr int kScreenSettleFrames = 100;
// A screenshot without --frames or --script: the intro cover has gone and the first screen settled.
constexpr int kFirstScreenFrames = 200;
constexpr int kMaxTicksPerFrame = 5;
// In the data folder: this machine's GL driver draws on the CPU, so the window starts on SDL's
// software renderer.
constexpr const char* kSoftwareRendererFile = "renderer-software";
constexpr float kMinAspect = 4.0f / 3.0f, kMaxAspect = 2.4f;  // height / width shown without bars

constexpr const char* kUsage =
    "usage: vorrel [OPTIONS]                       the game in a window\n"
    "       vorrel --screenshot FILE.png [OPTIONS]  one frame drawn offscreen (no display needed)\n"
    "       vorrel --populate-tournament N          developer: fill the tournament, then stop\n"
    "       vorrel --render-sounds DIR              developer: every sound as WAV files, then stop";

bool ParseInt(const std::string& s, long long min, long long max, long long& out) {
  return engine::cli::WholeNumber(s, min, max, out);
}

// The whole text as a number of seconds from 0 to a day.
bool ParseSeconds(const std::string& s, float& out) {
  double v = 0;
  if (!engine::cli::Decimal(s, 0, 86400, v)) return false;
  out = static_cast<float>(v);
  return true;
}

// When the program started, for the first frame's log line.
std::chrono::steady_clock::time_point g_Launch = std::chrono::steady_clock::now();

void LogFirstFrame(const char* kind) {
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_Launch).count();
  char line[80];
  std::snprintf(line, sizeof line, "first frame (%s): %.1f ms after launch", kind, ms);
  engine::Log::Write(line);
}

// With VORREL_STARTUP_STAGES set, each step of the launch says on stderr when it ended (ms after
// launch): where the time to the first frame goes.
void Stage(const char* what) {
  static const bool on = std::getenv("VORREL_STARTUP_STAGES") != nullptr;
  if (!on) return;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_Launch).count();
  std::fprintf(stderr, "stage %-24s %7.1f\n", what, ms);
}

// The calling thread's CPU time so far, in ms.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The process's resident memory in KiB, 0 where it cannot be read (no /proc).
long ResidentKib() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool ParseSize(const std::string& s, int& w, int& h) {
  const size_t x = s.find('x');
  long long pw = 0, ph = 0;
  if (x == std::string::npos || !ParseInt(s.substr(0, x), 64, 8192, pw) || !ParseInt(s.substr(x + 1), 64, 8192, ph))
    return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

bool HasImages(const engine::Scene& scene) {
  std::vector<const engine::GameObject*> stack(scene.roots().begin(), scene.roots().end());
  while (!stack.empty()) {
    const engine::GameObject* o = stack.back();
    stack.pop_back();
    if (o->GetComponent<engine::Image>()) return true;
    stack.insert(stack.end(), o->children().begin(), o->children().end());
  }
  return false;
}

// The scene's audio system owns its back end; this one hands everything to the mixer that the
// front end keeps (and feeds to the device), so the mixer outlives any scene.
class MixerLink : public engine::AudioBackend {
 public:
  explicit MixerLink(Mixer& mixer) : m_Mixer(mixer) {}
  int Play(const std::string& clip, float volume, float pitch, bool loop) override {
    return m_Mixer.Play(clip, volume, pitch, loop);
  }
  void Set(int voice, float volume, float pitch, bool paused) override { m_Mixer.Set(voice, volume, pitch, paused); }
  // The sources' changes reach the mixer here: the music fades and glides (a muted one goes
  // silent at once, as the switch says), a stopped music fades out.
  void Change(int voice, float volume, float pitch, bool mute, bool paused) override {
    if (mute) m_Mixer.Set(voice, 0, pitch, paused);
    else m_Mixer.Ease(voice, volume, pitch, paused);
  }
  void Stop(int voice) override { m_Mixer.Release(voice); }
  bool IsPlaying(int voice) const override { return m_Mixer.IsPlaying(voice); }
  float ClipLength(const std::string& clip) const override { return m_Mixer.ClipLength(clip); }

 private:
  Mixer& m_Mixer;
};

// The game owns the scene's services; this keeps what the front end lends it. The scene is
// the last member, so it goes first and its sources can still stop their voices.
struct Session {
  std::unique_ptr<engine::PreferenceStore> prefs;
  RumbleVibration vibration;
  Mixer mixer;
  std::unique_ptr<engine::Scene> scene;

  // The game's scene, or the demo when the game builds nothing to look at yet.
  void Build(const Options& o) {
    NewScene(o);
    if (o.gallery >= 0) {
      BuildSpriteGallery(*scene, o.gallery);
      return;
    }
    if (!o.demo) {
      app::AppOptions ao;
      // Asking for the data folder creates it: only a game that stores its preferences does.
      if (StoresPreferences(o)) ao.dataDir = engine::paths::DataDir().string();
      ao.language = o.language;
      ao.seed = GameSeed(o, static_cast<unsigned long long>(
                                std::chrono::system_clock::now().time_since_epoch().count()));
      ao.vibration = &vibration;
      ao.serverUrl = o.server;
      ao.backend = o.backend;
      if (!o.server.empty() && !o.backend) ao.platformKey = PlatformKeyFor(o);
#ifndef __EMSCRIPTEN__  // a page has no service in-process (its backend is the server's)
      if (!o.backend) {
        // The in-process backend replays each submitted round in a worker process of this
        // program, as a server does.
        static vorrel::replay::WorkerProcessChecker checker("/proc/self/exe");
        ao.roundChecker = &checker;
      }
#endif
      if (o.screenshot.empty()) {
        ao.ads = engine::ads::HouseAdSettings{};
        ao.ads.fill = o.adFill;
        ao.ads.loadSeconds = o.adLoadSeconds;
        // A game that plays itself also sits through its ads.
        if (o.autoplay) ao.ads.viewer = engine::ads::HouseAdSettings::Viewer::WatchToEnd;
      }
      app::BuildScene(*scene, ao);
      if (HasImages(*scene)) return;
      scene.reset();
      NewScene(o);
    }
    DemoOptions demo;
    demo.audio = &scene->audio().backend();
    DemoScene built = BuildDemoScene(*scene, demo);
    if (o.popup) AddDemoPopup(*scene, built);
  }

  void NewScene(const Options& o) {
    if (!prefs) {
      if (StoresPreferences(o))
        prefs = std::make_unique<engine::FilePreferenceStore>(engine::paths::DataDir(),
                                                              engine::FilePreferenceStore::kDefaultFileName,
                                                              BackendManager::IdentityKeys());
      else
        prefs = std::make_unique<engine::MemoryPreferenceStore>();
    }
    // The old scene ends before the new one is built, so its destroy hooks never see the new one.
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    scene->SetPrefs(prefs.get());
    scene->audio().SetBackend(std::make_unique<MixerLink>(mixer));
    scene->screen().width = o.width;
    scene->screen().height = o.height;
  }
};

int RunScreenshot(const Options& o) {
  Session session;
  ClipLoader clips(session.mixer);
  AudioOut audio(session.mixer, false);
  session.Build(o);
  Offscreen out(o.width, o.height);
  if (!out.ok()) return 1;
  // Against a vorrel-server the frames keep the window's pace: its answers then arrive in the
  // game time they would in play, instead of after the reply time-out of frames drawn at once.
  const bool paced = !o.server.empty();
  auto tick = [&] {
    if (paced) std::this_thread::sleep_for(std::chrono::microseconds(16667));
    clips.Deliver();
    session.scene->Tick(kStep);
    audio.Pump(kStep);
  };
  if (!o.screen.empty()) {
    // The start-up ends half a second in; the screen then opens and its animations (pop-ins,
    // count-ups) play out before the picture is taken.
    for (int i = 0; i < kStartUpFrames; ++i) tick();
    if (!app::OpenScreenForShot(*session.scene, o.screen)) {
      std::string names;
      for (const std::string& name : app::ShotScreens()) names += (names.empty() ? "" : " ") + name;
      std::fprintf(stderr, "vorrel: no screen %s; the screens: %s\n", o.screen.c_str(), names.c_str());
      return 2;
    }
    const int settle = o.framesGiven ? o.frames : kScreenSettleFrames;  // --frames wins when given
    for (int i = 0; i < settle; ++i) tick();
  } else {
    // A bare screenshot shows what a first launch shows once it has loaded (the lesson's board),
    // not the loading cover of its first frames; a script starts from those frames.
    const bool bare = o.script.empty() && !o.framesGiven;
    for (int i = 0; i < (bare ? kFirstScreenFrames : std::max(o.frames, 1)); ++i) tick();
  }
  if (!o.script.empty()) {
    ScriptHost host;
    host.tick = tick;
    host.shot = [&](const std::string& file) {
      out.Draw(*session.scene);
      return out.SavePng(file);
    };
    std::string error;
    if (!RunScript(ScriptText(o.script), *session.scene, host, error)) {
      std::fprintf(stderr, "vorrel: %s\n", error.c_str());
      return 2;
    }
  }
  out.Draw(*session.scene);
  LogFirstFrame("offscreen");
  if (!out.SavePng(o.screenshot)) return 1;
  engine::Log::Write("screenshot: wrote " + o.screenshot);
  return 0;
}

class WindowLoop {
 public:
  explicit WindowLoop(const Options& o) : m_Options(o) {}
  ~WindowLoop() {
    m_Audio.reset();
    m_Renderer.reset();
    if (m_Sdl) SDL_DestroyRenderer(m_Sdl);
    if (m_Window) SDL_DestroyWindow(m_Window);
  }

  int Run() {
    if (!Open()) return 1;
    m_Clips = std::make_unique<ClipLoader>(m_Session.mixer);
    m_Audio = std::make_unique<AudioOut>(m_Session.mixer);
    Stage("audio out");
    m_Session.Build(m_Options);
    Stage("scene built");
    m_Outreach = std::make_unique<DesktopOutreach>(m_Sdl, [this] { m_Renderer->Draw(*m_Session.scene, Layout()); });
    m_Events = std::make_unique<WindowEvents>(*m_Session.scene, &m_Session.mixer);
    m_Session.scene->Boot();
    Stage("scene booted");
    if (m_Options.ready) m_Options.ready(*m_Session.scene);
    Loop();
    return 0;
  }

 private:
  bool Open() {
    int w = m_Options.width, h = m_Options.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && h > usable.h - 40 && usable.h > 200) {
      const float k = (usable.h - 40.0f) / h;  // fit a short display, keeping the shape
      w = static_cast<int>(w * k);
      h = static_cast<int>(h * k);
    }
    m_Window = SDL_CreateWindow("Vorrel 2048", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) {
      engine::Log::Write(std::string("window: ") + SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(m_Window, 180, 320);
    Stage("window made");
    m_Sdl = CreateWindowRenderer(m_Window, engine::paths::DataDir() / kSoftwareRendererFile);
    Stage("renderer made");
    if (!m_Sdl) {
      engine::Log::Write(std::string("renderer: ") + SDL_GetError());
      return false;
    }
    SDL_RendererInfo info;
    m_Vsync = SDL_GetRendererInfo(m_Sdl, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    // The layer under a pop-up takes the layout of what it is copied into.
    Uint32 format = SDL_PIXELFORMAT_RGB888;
    if ((info.flags & SDL_RENDERER_SOFTWARE) && SDL_GetWindowPixelFormat(m_Window) != SDL_PIXELFORMAT_UNKNOWN)
      format = SDL_GetWindowPixelFormat(m_Window);
    m_Renderer = std::make_unique<Renderer>(m_Sdl, format);
    Stage("drawing ready");
    return true;
  }

  // The viewport for the current window size; the scene's screen follows it, and the canvas's
  // scale setter measures the new shape.
  SDL_Rect Layout() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(m_Sdl, &ow, &oh);
    SDL_GetWindowSize(m_Window, &ww, &wh);
    const SDL_Rect vp = LetterboxViewport(ow, oh);
    m_Events->SetLayout(vp, ww > 0 ? float(ow) / ww : 1.0f, wh > 0 ? float(oh) / wh : 1.0f, ww, wh);
    auto& screen = m_Session.scene->screen();
    if (screen.width != vp.w || screen.height != vp.h) {
      screen.width = vp.w;
      screen.height = vp.h;
      engine::RectTransform::MarkChanged();
      if (engine::GameObject* canvas = m_Session.scene->FindObject("Canvas"))
        if (auto* setter = canvas->GetComponent<CanvasScaleSetter>()) setter->Measure();
    }
    return vp;
  }

  // Native: frames until the window closes, each paced to 60 a second. A page: the browser
  // calls Frame at each of its own paints (requestAnimationFrame), so the loop never blocks the
  // page's only thread and each frame is shown at the paint it was drawn for.
  void Loop() {
    StartLoop();
#ifdef __EMSCRIPTEN__
    emscripten_set_main_loop_arg([](void* self) { static_cast<WindowLoop*>(self)->PageFrame(); }, this, 0, 0);
#else
    while (Frame()) Pace();
    EndLoop();
#endif
  }

#ifdef __EMSCRIPTEN__
  // The page's frame; once the game quits the browser stops calling it and the loop ends.
  void PageFrame() {
    if (Frame()) return;
    emscripten_cancel_main_loop();
    EndLoop();
    delete this;  // a page's loop lives on the heap (see RunMain)
    TTF_Quit();
    SDL_Quit();
  }
#endif

  void StartLoop() {
    m_Freq = SDL_GetPerformanceFrequency();
    m_Start = m_Last = SDL_GetPerformanceCounter();
    if (m_Options.autoplay)
      m_Autoplay = std::make_unique<Autoplay>(static_cast<uint32_t>(GameSeed(m_Options, m_Start)));
    // One line a frame, written as the frames go (a long run keeps no list of them): ms since
    // start; ms to update and draw; ms to show it (present); ms since the last frame; ms to read
    // the window's events before it; ms the pause before it overran its end; ms of the main
    // thread's own CPU time in the update and draw (below `work` when the thread waited for a
    // core). Every ten seconds a comment line gives the process's resident memory.
    if (!m_Options.frameLog.empty()) {
      m_FrameLog = std::fopen(m_Options.frameLog.c_str(), "w");
      if (!m_FrameLog) engine::Log::Write("frame log: cannot write " + m_Options.frameLog);
    }
    if (m_FrameLog) {
      std::setvbuf(m_FrameLog, nullptr, _IOFBF, 1 << 16);  // a write now and then, not each frame
      std::fprintf(m_FrameLog, "# at_ms work_ms present_ms interval_ms events_ms late_ms work_cpu_ms\n");
    }
  }

  // One frame: events, the ticks for the time that passed, sound, draw, present. False once the
  // game quits.
  bool Frame() {
    SDL_Event e;
    if (m_Events->paused()) {
      // In the background nothing runs; wait for the window to come back (a page is called
      // again at its next paint, which a hidden tab does not have).
#ifdef __EMSCRIPTEN__
      while (SDL_PollEvent(&e)) m_Events->Handle(e);
#else
      if (SDL_WaitEventTimeout(&e, 100)) m_Events->Handle(e);
#endif
      m_Last = SDL_GetPerformanceCounter();
      m_WakeDue = 0;
      return !m_Events->quit();
    }
    const Uint64 freq = m_Freq;
    const Uint64 woke = SDL_GetPerformanceCounter();
    while (SDL_PollEvent(&e)) m_Events->Handle(e);
    if (m_Events->quit()) return false;
    m_Viewport = Layout();
    const Uint64 now = SDL_GetPerformanceCounter();
    const double cpuAtStart = m_FrameLog ? ThreadCpuMs() : 0;
    const double elapsed = double(now - m_Last) / freq;
    m_Last = now;
    m_Accumulator += std::min(elapsed, 0.25);
    if (m_Autoplay) m_Autoplay->Frame(*m_Session.scene, static_cast<float>(std::min(elapsed, 0.25)));
    int ticks = 0;
    while (m_Accumulator >= kStep && ticks < kMaxTicksPerFrame) {
      m_Session.scene->Tick(kStep);
      m_Accumulator -= kStep;
      ++ticks;
    }
    if (ticks == kMaxTicksPerFrame) m_Accumulator = std::min(m_Accumulator, double(kStep));
    m_Clips->Deliver();
    m_Audio->Pump(static_cast<float>(elapsed));
    if (m_Frames == 0) Stage("first ticks");
    m_Renderer->Draw(*m_Session.scene, m_Viewport);
    if (m_Frames == 0) Stage("first draw");
    // Timed frames do their drawing here, not in the present.
    if (m_FrameLog || m_Options.frameDone) SDL_RenderFlush(m_Sdl);
    const Uint64 drawn = SDL_GetPerformanceCounter();
    if (m_Options.frameDone) m_Options.frameDone(ms(now, drawn));
    const double workCpu = m_FrameLog ? ThreadCpuMs() - cpuAtStart : 0;
    const double sinceStart = double(now - m_Start) / freq;
    if (!m_ShotTaken && m_Options.shotAfter >= 0 && sinceStart >= m_Options.shotAfter) {
      m_ShotTaken = true;
      SaveWindowShot();
    }
    SDL_RenderPresent(m_Sdl);
    if (m_Frames == 0) LogFirstFrame("window");
    if (m_FrameLog) {
      const Uint64 done = SDL_GetPerformanceCounter();
      std::fprintf(m_FrameLog, "%.2f %.3f %.3f %.3f %.3f %.3f %.3f\n", ms(m_Start, now), ms(now, drawn),
                   ms(drawn, done), m_Previous ? ms(m_Previous, now) : 0.0, ms(woke, now),
                   m_WakeDue && woke > m_WakeDue ? ms(m_WakeDue, woke) : 0.0, workCpu);
      if (sinceStart >= m_NextMemoryLine) {
        std::fprintf(m_FrameLog, "# rss_kib %.0f %ld\n", sinceStart * 1000, ResidentKib());
        m_NextMemoryLine += kMemoryEvery;
      }
    }
    m_Previous = now;
    if (m_Session.scene->quitRequested() || (m_Options.quitAfter >= 0 && sinceStart >= m_Options.quitAfter)) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      m_Events->Handle(quit);
    }
    ++m_Frames;
    return !m_Events->quit();
  }

  // Paces to 60 frames a second even where vsync is only claimed (virtual displays, some
  // drivers): with real vsync the present has already waited and this sleeps nothing.
  void Pace() {
    const Uint64 frameTicks = m_Freq / 60;
    m_NextFrame = m_NextFrame ? m_NextFrame + frameTicks : m_Previous + frameTicks;
    const Uint64 after = SDL_GetPerformanceCounter();
    m_WakeDue = 0;
    if (after + m_Freq / 1000 < m_NextFrame) {
      m_WakeDue = m_NextFrame;
      SDL_Delay(static_cast<Uint32>((m_NextFrame - after) * 1000 / m_Freq));
    } else if (after > m_NextFrame + frameTicks) {
      m_NextFrame = after;  // behind: do not race to catch up
    }
  }

  void EndLoop() {
    if (m_FrameLog) {
      std::fprintf(m_FrameLog, "# rss_kib %.0f %ld\n", ms(m_Start, SDL_GetPerformanceCounter()), ResidentKib());
      std::fclose(m_FrameLog);
      m_FrameLog = nullptr;
    }
    const double seconds = ms(m_Start, SDL_GetPerformanceCounter()) / 1000;
    char line[96];
    std::snprintf(line, sizeof line, "window: %d frames in %.1f s (%s)", m_Frames, seconds, m_Vsync ? "vsync" : "timed");
    engine::Log::Write(line);
    engine::Log::Write("window: pictures kept: " + m_Renderer->CacheSummary());
    m_Outreach.reset();
  }

  double ms(Uint64 from, Uint64 to) const { return double(to - from) * 1000 / m_Freq; }

  void SaveWindowShot() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(m_Sdl, &ow, &oh);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    if (SDL_RenderReadPixels(m_Sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0) {
      if (SavePng(s, m_Options.shotFile)) engine::Log::Write("screenshot: wrote " + m_Options.shotFile);
    } else {
      engine::Log::Write(std::string("screenshot: ") + SDL_GetError());
    }
    SDL_FreeSurface(s);
  }

  Options m_Options;
  Session m_Session;
  std::unique_ptr<ClipLoader> m_Clips;  // before the session's mixer goes
  std::unique_ptr<DesktopOutreach> m_Outreach;
  SDL_Window* m_Window = nullptr;
  SDL_Renderer* m_Sdl = nullptr;
  std::unique_ptr<Renderer> m_Renderer;
  std::unique_ptr<AudioOut> m_Audio;
  std::unique_ptr<WindowEvents> m_Events;
  SDL_Rect m_Viewport{};
  bool m_Vsync = false;
  // The loop's clock and what it carries from frame to frame.
  static constexpr double kMemoryEvery = 10;  // seconds between the frame log's memory lines
  Uint64 m_Freq = 1, m_Start = 0, m_Last = 0;
  Uint64 m_NextFrame = 0;  // when the next frame is due (the native pacing)
  Uint64 m_Previous = 0;   // the last frame's start
  Uint64 m_WakeDue = 0;    // when the last pause should have ended
  double m_Accumulator = 0;
  double m_NextMemoryLine = 0;
  int m_Frames = 0;
  bool m_ShotTaken = false;
  std::unique_ptr<Autoplay> m_Autoplay;
  FILE* m_FrameLog = nullptr;
};

}  // namespace

std::string PlatformKeyFor(const Options& o) {
  auto readKey = [](const std::filesystem::path& path) {
    return engine::signin::ReadKeyFile(path.string());
  };
  if (!o.platformKeyFile.empty()) return readKey(o.platformKeyFile);
  if (const char* env = std::getenv("VORREL_PLATFORM_KEY"); env && *env) return env;
  std::filesystem::path folder;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    folder = data;
  else if (const char* home = std::getenv("HOME"); home && *home)
    folder = std::filesystem::path(home) / ".local" / "share";
  return folder.empty() ? "" : readKey(folder / "vorrel-server" / "platform.key");
}

namespace {

// Every option of the program; `o` receives the values as they are read.
std::unique_ptr<CLI::App> CommandLine(Options& o) {
  using engine::cli::Checked;
  using engine::cli::Number;
  auto app = engine::cli::NewApp(
      "vorrel", kUsage,
      "Vorrel 2048: aim, shoot numbered blocks into the hexagonal board, merge equal numbers. The mouse is the "
      "finger; Escape is Back.");
  CLI::App& a = *app;
  auto text = [&](const std::string& name, const std::string& value, const std::string& help, std::string& out) {
    return Checked(a, name, value, help, "a value", [&out](const std::string& v) { return !(out = v).empty(); });
  };
  auto folder = [&](const std::string& name, const std::string& help, std::string& out) {
    return Checked(a, name, "DIR", help, "a folder", [&out](const std::string& v) {
      if (v.empty()) return false;
      std::error_code ec;
      const std::filesystem::path absolute = std::filesystem::absolute(v, ec);  // from the working folder now
      out = ec ? v : absolute.string();
      return true;
    });
  };
  auto seconds = [&](const std::string& name, const std::string& help, const std::string& wants, float& out,
                     float max) {
    return Checked(a, name, "SECONDS", help, wants, [&out, max](const std::string& v) {
      float s = 0;
      if (!ParseSeconds(v, s) || s > max) return false;
      out = s;
      return true;
    });
  };
  Checked(a, "--size", "WxH", "the window's (or the picture's) size, default 540x960", "WxH, each 64 to 8192",
          [&](const std::string& v) { return ParseSize(v, o.width, o.height); });
  Checked(a, "--lang", "en|ko", "the language (default: the stored setting, else the system's)", "en or ko",
          [&](const std::string& v) { return (o.language = v) == "en" || v == "ko"; });
  Checked(a, "--seed", "N", "the random source (default: the launch time; a screenshot: fixed)",
          "a whole number from 0 up", [&](const std::string& v) {
            if (v.empty() || v[0] == '-' || v[0] == '+' || std::isspace(static_cast<unsigned char>(v[0]))) return false;
            char* end = nullptr;
            errno = 0;
            o.seed = std::strtoull(v.c_str(), &end, 10);
            return errno == 0 && *end == '\0';
          });
  folder("--data-dir", "the player's data (default $XDG_DATA_HOME/vorrel)", o.dataDir);
  folder("--cache-dir", "what can be made again (default $XDG_CACHE_HOME/vorrel)", o.cacheDir);
  folder("--asset-dir", "the game's resources (the localisation table)", o.assetDir);
  a.add_flag_callback("--demo", [&] { o.demo = true; }, "the front end's demo board");
  a.add_flag_callback("--popup", [&] { o.demo = o.popup = true; }, "the demo board with a pop-up over it");
  Number(a, "--gallery", "a page of every sprite (0 to 2)", 0, 2, [&](long long n) { o.gallery = static_cast<int>(n); });
  a.add_option_function<std::vector<std::string>>(
       "--shot-after",
       [&](const std::vector<std::string>& v) {
         if (v.size() != 2 || !ParseSeconds(v[0], o.shotAfter)) throw CLI::ValidationError("--shot-after wants SECONDS FILE.png");
         o.shotFile = v[1];
       },
       "save the window's picture once, after SECONDS")
      ->expected(2)
      ->option_text("SECONDS FILE.png");
  seconds("--quit-after", "close the window after SECONDS", "a number of seconds", o.quitAfter, 86400);
  a.add_flag_callback("--autoplay", [&] { o.autoplay = true; }, "the game plays itself");
  text("--frame-log", "FILE", "write each frame's times to FILE at the end", o.frameLog);
  seconds("--ad-fill", "the house ads' share of filled loads, 0 to 1 (default 0.9)", "a share from 0 to 1", o.adFill, 1)
      ->type_name("SHARE");
  seconds("--ad-load", "the time a house ad takes to load (default 1.5)", "a number of seconds", o.adLoadSeconds,
          86400);
  text("--screenshot", "FILE.png", "draw offscreen and write this picture, then stop", o.screenshot);
  Number(a, "--frames", "ticks of 1/60 s before the picture (default: the first screen shown, 2 before a --script)", 1, 100000,
         [&](long long n) {
           o.frames = static_cast<int>(n);
           o.framesGiven = true;
         });
  text("--screen", "NAME", "open this screen first, as the game opens it (an unknown NAME lists them)", o.screen);
  text("--script", "STEPS|FILE", "steps played before the picture (tap X Y, wait SECONDS, ...)", o.script);
  Checked(a, "--server", "URL", "play against this vorrel-server (default: the backend in-process)",
          "http://HOST:PORT", [&](const std::string& v) {
            o.server = v;
            return engine::HttpTransport::ParseBaseUrl(v, nullptr);
          });
  text("--platform-key-file", "FILE", "the key that server checks sign-in codes with", o.platformKeyFile);
  Number(a, "--populate-tournament", "accounts 1..N with \"TM\" 1001..N+1000 on that backend, then stop", 1, 10000,
         [&](long long n) { o.populateTournament = static_cast<int>(n); });
  text("--render-sounds", "DIR", "every effect and a minute of each music as WAV files in DIR, then stop",
       o.renderSounds);
  return app;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  auto app = CommandLine(o);
  std::string help;
  error = engine::cli::Parse(*app, std::vector<std::string>(argv + 1, argv + argc), &help);
  if (!error.empty()) return false;
  o.help = !help.empty();
  if (o.help) o.helpText = help;
  o.explicitDataDir = !o.dataDir.empty();
  return true;
}

bool StoresPreferences(const Options& o) { return o.screenshot.empty() || o.explicitDataDir; }

SDL_Rect LetterboxViewport(int w, int h) {
  if (w <= 0 || h <= 0) return {0, 0, std::max(w, 1), std::max(h, 1)};
  int vw = w, vh = h;
  if (h < w * kMinAspect) vw = static_cast<int>(h / kMinAspect + 0.5f);
  else if (h > w * kMaxAspect) vh = static_cast<int>(w * kMaxAspect + 0.5f);
  return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

unsigned long long GameSeed(const Options& o, unsigned long long clockTicks) {
  if (o.seed != 0) return o.seed;
  if (!o.screenshot.empty()) return 0;
  return clockTicks != 0 ? clockTicks : 1;
}


// No window and no game: the accounts are written and the program stops.
static int RunPopulate(const Options& o) {
  app::AppOptions ao;
  ao.dataDir = engine::paths::DataDir().string();
  ao.serverUrl = o.server;
  std::string error;
  const int written = app::PopulateTournament(ao, o.populateTournament, error);
  if (written < 0) {
    std::fprintf(stderr, "vorrel: --populate-tournament: %s\n", error.c_str());
    return 1;
  }
  std::printf("vorrel: %d tournament accounts written\n", written);
  return 0;
}

int RunMain(int argc, char** argv, const FrontEnd& front) {
#ifndef __EMSCRIPTEN__
  if (argc == 4 && std::string(argv[1]) == "replay-worker")
    return vorrel::replay::RunReplayWorker(std::strtod(argv[2], nullptr),
                                           static_cast<size_t>(std::strtoull(argv[3], nullptr, 10)));
#endif
  Options o;
  o.backend = front.backend;
  o.server = front.serverOrigin;
  o.ready = front.ready;
  o.frameDone = front.frameDone;
  std::string error;
  if (!ParseOptions(argc, argv, o, error)) {
    std::fprintf(stderr, "vorrel: %s (vorrel --help lists the options)\n", error.c_str());
    return 2;
  }
  if (o.help) {
    std::fputs(o.helpText.c_str(), stdout);
    return 0;
  }
  if (!o.dataDir.empty()) engine::paths::SetDataDir(o.dataDir);
  if (!o.cacheDir.empty()) engine::paths::SetCacheDir(o.cacheDir);
  if (!o.assetDir.empty()) engine::SetAssetDir(o.assetDir);
  if (!o.renderSounds.empty()) {
    if (RenderSounds(o.renderSounds, error)) return 0;
    std::fprintf(stderr, "vorrel: --render-sounds: %s\n", error.c_str());
    return 1;
  }
  // A game that could save nothing must not start as if it could.
  if (StoresPreferences(o)) {
    const std::string folder = engine::paths::DataDir().string();
    std::string why;
    if (!engine::paths::EnsureDir(folder)) why = engine::paths::WhyNoFolder(folder);
    if (!why.empty() || !engine::files::CanWriteIn(folder, &why)) {
      std::fprintf(stderr, "vorrel: cannot use the data folder %s: %s\n", folder.c_str(), why.c_str());
      return 2;
    }
    // A store that is there but cannot be read holds the player's data all the same: starting
    // over would hide it behind a new player. Nothing is touched; the player can mend the rights.
    if (!engine::FilePreferenceStore::CheckReadable(folder, &why)) {
      std::fprintf(stderr, "vorrel: cannot read the player data %s; it is left as it is\n", why.c_str());
      return 2;
    }
  }
  if (o.populateTournament > 0) return RunPopulate(o);
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // stretched particles and labels stay smooth on the GPU
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  const Uint32 systems = o.screenshot.empty() ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0;
  Stage("options read");
  int initialised = 0;
  {
    LibraryChatter chatter;  // display libraries' own complaints (a session without XDG_RUNTIME_DIR)
    initialised = SDL_Init(systems);
  }
  if (initialised != 0) {
    std::fprintf(stderr, "vorrel: %s\n", SDL_GetError());
    return 1;
  }
  // Without a display SDL falls back to a window nobody sees; that is for those who ask for it
  // (SDL_VIDEODRIVER), and a picture without a display is --screenshot's.
  if (o.screenshot.empty() && !NamedVideoDriver() && NoDisplayDriver(SDL_GetCurrentVideoDriver())) {
    std::fprintf(stderr, "vorrel: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                         "vorrel --screenshot FILE.png draws one frame without one\n");
    SDL_Quit();
    return 1;
  }
  Stage("display connected");
  TTF_Init();
  int rc = 0;
  if (!o.screenshot.empty()) {
    rc = RunScreenshot(o);
  } else {
#ifdef __EMSCRIPTEN__
    // A page's loop goes on after this returns, called by the browser frame by frame, and ends
    // itself when the game quits (WindowLoop::PageFrame).
    auto* loop = new WindowLoop(o);
    rc = loop->Run();
    if (rc == 0) return 0;
    delete loop;
#else
    WindowLoop loop(o);
    rc = loop.Run();
#endif
  }
  TTF_Quit();
  SDL_Quit();
  return rc;
}

}  // namespace desktop
