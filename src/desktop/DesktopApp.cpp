#include "desktop/DesktopApp.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/App.h"
#include "app/screens/ScreenShots.h"
#include "desktop/AudioOut.h"
#include "desktop/DemoScene.h"
#include "desktop/Mixer.h"
#include "desktop/Offscreen.h"
#include "desktop/Renderer.h"
#include "desktop/Synth.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/store/FilePreferenceStore.h"
#include "platform/store/Paths.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Graphic.h"

namespace desktop {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMaxTicksPerFrame = 5;
constexpr int kStartUpFrames = 45;
constexpr int kScreenSettleFrames = 100;
constexpr float kMinAspect = 4.0f / 3.0f, kMaxAspect = 2.4f;  // height / width shown without bars

bool ParseSize(const std::string& s, int& w, int& h) {
  return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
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

// The game owns the scene's services; this keeps what the front end lends it.
struct Session {
  std::unique_ptr<engine::PreferenceStore> prefs;
  std::unique_ptr<engine::Scene> scene;
  Mixer mixer;

  // The player's preferences: the data folder's file in the window (so an unfinished game
  // survives closing it), a memory store for a screenshot unless --data-dir names a folder.
  void OpenPrefs(const Options& o, bool window) {
    if (!o.dataDir.empty()) prefs = std::make_unique<engine::FilePreferenceStore>(o.dataDir);
    else if (window) prefs = std::make_unique<engine::FilePreferenceStore>(engine::paths::DataDir());
    else prefs = std::make_unique<engine::MemoryPreferenceStore>();
  }

  // The game's scene, or the demo when the game builds nothing to look at yet.
  void Build(const Options& o, bool window) {
    if (!prefs) OpenPrefs(o, window);
    scene = std::make_unique<engine::Scene>();
    scene->SetPrefs(prefs.get());
    scene->screen().width = o.width;
    scene->screen().height = o.height;
    scene->screen().matchWidthOrHeight = WidthOrHeightMatch(o.width, o.height);
    if (!o.demo) {
      app::AppOptions ao;
      ao.dataDir = o.dataDir;
      ao.language = o.language;
      ao.seed = o.seed;
      app::BuildScene(*scene, ao);
      if (HasImages(*scene)) return;
      scene.reset();
      scene = std::make_unique<engine::Scene>();
      scene->SetPrefs(prefs.get());
      scene->screen().width = o.width;
      scene->screen().height = o.height;
      scene->screen().matchWidthOrHeight = WidthOrHeightMatch(o.width, o.height);
    }
    DemoOptions demo;
    demo.audio = &mixer;
    BuildDemoScene(*scene, demo);
  }
};

int RunScreenshot(const Options& o) {
  Session session;
  LoadSynthesisedClips(session.mixer);
  AudioOut audio(session.mixer, false);
  session.Build(o, false);
  Offscreen out(o.width, o.height);
  if (!out.ok()) return 1;
  auto tick = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      session.scene->Tick(kStep);
      audio.Pump(kStep);
    }
  };
  if (!o.screen.empty()) {
    // The start-up ends half a second in; the screen then opens and its animations (pop-ins,
    // count-ups) play out before the picture is taken.
    tick(kStartUpFrames);
    if (!app::OpenScreenForShot(*session.scene, o.screen)) {
      std::fprintf(stderr, "vorrel: no screen %s\n", o.screen.c_str());
      return 2;
    }
    tick(o.frames > Options{}.frames ? o.frames : kScreenSettleFrames);  // --frames wins when given
  } else {
    tick(std::max(o.frames, 1));
  }
  out.Draw(*session.scene);
  return out.SavePng(o.screenshot) ? 0 : 1;
}

// Window pixels from window points (high-DPI screens have more pixels than points).
struct PointScale {
  float x = 1, y = 1;
};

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
    LoadSynthesisedClips(m_Session.mixer);
    m_Audio = std::make_unique<AudioOut>(m_Session.mixer);
    m_Session.Build(m_Options, true);
    if (m_Session.scene->booted() == false) m_Session.scene->Boot();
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
    m_Sdl = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_Sdl) m_Sdl = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_Sdl) {
      engine::Log::Write(std::string("renderer: ") + SDL_GetError());
      return false;
    }
    SDL_RendererInfo info;
    m_Vsync = SDL_GetRendererInfo(m_Sdl, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    m_Renderer = std::make_unique<Renderer>(m_Sdl);
    return true;
  }

  // The viewport for the current window size; the scene's screen follows it, and the canvas
  // scaler's rule is applied again when the shape changes.
  SDL_Rect Layout() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(m_Sdl, &ow, &oh);
    SDL_GetWindowSize(m_Window, &ww, &wh);
    m_Points = {ww > 0 ? float(ow) / ww : 1.0f, wh > 0 ? float(oh) / wh : 1.0f};
    const SDL_Rect vp = LetterboxViewport(ow, oh);
    auto& screen = m_Session.scene->screen();
    if (screen.width != vp.w || screen.height != vp.h) {
      screen.width = vp.w;
      screen.height = vp.h;
      screen.matchWidthOrHeight = WidthOrHeightMatch(vp.w, vp.h);
      engine::RectTransform::MarkChanged();
    }
    return vp;
  }

  // Window points to the scene's screen pixels (origin bottom-left of the viewport).
  engine::Vec2 ToScreen(float px, float py) const {
    return {px * m_Points.x - m_Viewport.x, m_Viewport.h - (py * m_Points.y - m_Viewport.y)};
  }

  void Pause(bool paused) {
    if (paused == m_Paused) return;
    m_Paused = paused;
    m_Session.scene->SendApplicationPause(paused);
    m_Session.mixer.SetMuted(paused);
  }

  void HandleEvent(const SDL_Event& e) {
    auto& input = m_Session.scene->input();
    switch (e.type) {
      case SDL_QUIT:
        Pause(true);  // closing the window is going to the background, then quitting
        m_Running = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND: Pause(true); break;
      case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Pause(true);
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED) Pause(false);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_Pointer) {
          input.PointerCancel();
          m_Pointer = false;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.PointerDown(ToScreen(e.button.x, e.button.y));
        m_Pointer = true;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !m_Pointer) break;
        input.PointerMove(ToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_Pointer) break;
        input.PointerUp(ToScreen(e.button.x, e.button.y));
        m_Pointer = false;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // One finger is the touch; a second one is ignored until the first lifts.
        if (e.type == SDL_FINGERDOWN && m_Finger == -1) m_Finger = e.tfinger.fingerId;
        if (e.tfinger.fingerId != m_Finger) break;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_Window, &ww, &wh);
        const engine::Vec2 p = ToScreen(e.tfinger.x * ww, e.tfinger.y * wh);
        if (e.type == SDL_FINGERDOWN) input.PointerDown(p);
        else if (e.type == SDL_FINGERMOTION) input.PointerMove(p);
        else {
          input.PointerUp(p);
          m_Finger = -1;
        }
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.KeyDown(engine::Key::Back);
        else if (e.key.keysym.sym == SDLK_r) input.KeyDown(engine::Key::R);
        break;
      default:
        break;
    }
  }

  void Loop() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    double accumulator = 0;
    bool shotTaken = false;
    while (m_Running) {
      SDL_Event e;
      if (m_Paused) {
        // In the background nothing runs; wait for the window to come back.
        if (SDL_WaitEventTimeout(&e, 100)) HandleEvent(e);
        last = SDL_GetPerformanceCounter();
        continue;
      }
      while (SDL_PollEvent(&e)) HandleEvent(e);
      if (!m_Running) break;
      m_Viewport = Layout();
      const Uint64 now = SDL_GetPerformanceCounter();
      const double elapsed = double(now - last) / freq;
      last = now;
      accumulator += std::min(elapsed, 0.25);
      int ticks = 0;
      while (accumulator >= kStep && ticks < kMaxTicksPerFrame) {
        m_Session.scene->Tick(kStep);
        accumulator -= kStep;
        ++ticks;
      }
      if (ticks == kMaxTicksPerFrame) accumulator = std::min(accumulator, double(kStep));
      m_Audio->Pump(static_cast<float>(elapsed));
      m_Renderer->Draw(*m_Session.scene, m_Viewport);
      const double sinceStart = double(now - start) / freq;
      if (!shotTaken && m_Options.shotAfter >= 0 && sinceStart >= m_Options.shotAfter) {
        shotTaken = true;
        SaveWindowShot();
      }
      SDL_RenderPresent(m_Sdl);
      if (m_Session.scene->quitRequested() || (m_Options.quitAfter >= 0 && sinceStart >= m_Options.quitAfter)) {
        Pause(true);
        m_Running = false;
      }
      if (!m_Vsync) {
        const double spent = double(SDL_GetPerformanceCounter() - now) / freq;
        if (spent < kStep) SDL_Delay(static_cast<Uint32>((kStep - spent) * 1000));
      }
    }
  }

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
  SDL_Window* m_Window = nullptr;
  SDL_Renderer* m_Sdl = nullptr;
  std::unique_ptr<Renderer> m_Renderer;
  std::unique_ptr<AudioOut> m_Audio;
  SDL_Rect m_Viewport{};
  PointScale m_Points;
  bool m_Vsync = false, m_Running = true, m_Paused = false, m_Pointer = false;
  SDL_FingerID m_Finger = -1;
};

}  // namespace

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v, v2;
    if (a == "--screenshot") {
      if (!next(o.screenshot)) return false;
    } else if (a == "--frames") {
      if (!next(v)) return false;
      o.frames = std::atoi(v.c_str());
      if (o.frames < 1 || o.frames > 100000) return error = "--frames wants 1 to 100000", false;
    } else if (a == "--size") {
      if (!next(v) || !ParseSize(v, o.width, o.height)) return error = error.empty() ? "--size wants WxH" : error, false;
    } else if (a == "--shot-after") {
      if (!next(v) || !next(o.shotFile)) return false;
      o.shotAfter = static_cast<float>(std::atof(v.c_str()));
    } else if (a == "--quit-after") {
      if (!next(v)) return false;
      o.quitAfter = static_cast<float>(std::atof(v.c_str()));
    } else if (a == "--screen") {
      if (!next(o.screen)) return false;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--lang") {
      if (!next(o.language)) return false;
    } else if (a == "--data-dir") {
      if (!next(o.dataDir)) return false;
    } else if (a == "--seed") {
      if (!next(v)) return false;
      o.seed = std::strtoull(v.c_str(), nullptr, 10);
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

SDL_Rect LetterboxViewport(int w, int h) {
  if (w <= 0 || h <= 0) return {0, 0, std::max(w, 1), std::max(h, 1)};
  int vw = w, vh = h;
  if (h < w * kMinAspect) vw = static_cast<int>(h / kMinAspect + 0.5f);
  else if (h > w * kMaxAspect) vh = static_cast<int>(w * kMaxAspect + 0.5f);
  return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

float WidthOrHeightMatch(int w, int h) { return w > 0 && float(h) / w < 1.775f ? 1.0f : 0.0f; }

int RunMain(int argc, char** argv) {
  Options o;
  std::string error;
  if (!ParseOptions(argc, argv, o, error)) {
    std::fprintf(stderr, "vorrel: %s\n", error.c_str());
    return 2;
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  const Uint32 systems = o.screenshot.empty() ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0;
  if (SDL_Init(systems) != 0) {
    std::fprintf(stderr, "vorrel: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Init();
  int rc = 0;
  if (!o.screenshot.empty()) {
    rc = RunScreenshot(o);
  } else {
    WindowLoop loop(o);
    rc = loop.Run();
  }
  TTF_Quit();
  SDL_Quit();
  return rc;
}

}  // namespace desktop
