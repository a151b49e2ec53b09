#pragma once
// The scene: every object and component, the engine's services, and the frame loop.
//
// Start-up: the app creates every object and component, then calls Boot(), which runs every
// Awake (creation order, inactive objects included, so every manager's Instance is set), then
// every Start of the components that are enabled and active. After that, frames:
//
//   Tick(dt):  clock += dt
//              input (the touch of this frame)
//              replies posted by outside services (MainThreadQueue)
//              Start of components that have not started yet, then Update of every active and
//                enabled component, in creation order
//              delayed calls and timed steps that are due
//              tweens
//              physics step (debris bodies, trigger stays)
//              end-of-frame timed steps
//
// Drawing is the front end's business and happens after Tick.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/MainThreadQueue.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Scheduler.h"

namespace engine {

class TweenManager;
class Physics2D;
class AudioSystem;
class PreferenceStore;
class EventSystem;

// A template to copy: builds a fresh object under `parent` (the pool's prefabs).
using Prefab = std::function<GameObject*(GameObject* parent)>;

// The canvas scaler of the interface: the reference resolution scaled by the width-or-height
// rule, and the camera that shows 10 world units of the canvas's height.
struct ScreenInfo {
  int width = 540, height = 960;  // pixels
  Vec2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0;  // 0 scale by width, 1 by height
  // The camera's projection shear (the WoobleCam decoration): in normalised screen coordinates
  // (-1 to 1 on both axes, centre 0) a canvas point is shown at x + shear.x * y, y + shear.y * x.
  // ScreenToCanvas and CanvasToScreen apply it, so what is drawn and what is touched agree.
  Vec2 cameraShear{};
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's size in canvas units (it fills the screen).
  Vec2 canvasSize() const;
  // World units per canvas unit.
  float canvasToWorld() const;
  static constexpr float kCameraHeight = 10;  // world units shown vertically

  // The factor for the inputs it was last worked out for (it is asked for many times a frame);
  // last, so that the members above still take brace initialisation.
  mutable struct {
    int width = -1, height = -1;
    Vec2 reference;
    float match = 0;
    float factor = 1;
  } m_Scale;
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The one live scene, for code that has no object to ask (stored records, tweens made
  // without a target). None, or more than one alive at once, is a fault naming `user`.
  static Scene& Live(const char* user);
  // The same for code that may run without any scene: nullptr when there is none.
  static Scene* LiveOrNone(const char* user);

  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, GameObject* parent) { return prefab(parent); }
  // Destroys the object, its children and components at once (OnDisable, OnDestroy first).
  void Destroy(GameObject* object);
  const std::vector<GameObject*>& roots() const { return m_Roots; }
  // First object of that name anywhere (depth-first from the roots), or nullptr.
  GameObject* FindObject(const std::string& name) const;
  size_t objectCount() const { return m_Objects.size(); }

  void Boot();
  bool booted() const { return m_Booted; }
  void Tick(float dt);
  // The app goes to (true) or comes back from (false) the background.
  void SendApplicationPause(bool paused);

  // The components and wired interfaces others reach (see Registry): Get for what the scene
  // always carries, Find for what it may go without.
  Registry& registry() { return m_Registry; }
  template <class T>
  T& Get() const {
    return m_Registry.Get<T>();
  }
  template <class T>
  T* Find() const {
    return m_Registry.Find<T>();
  }
  template <class T>
  void Provide(T& object) {
    m_Registry.Provide<T>(object);
  }

  // Services.
  Clock& clock() { return *m_Clock; }
  void SetClock(std::unique_ptr<Clock> c) { m_Clock = std::move(c); }
  Random& random() { return m_Random; }
  Device& device() { return m_Device; }
  Input& input() { return m_Input; }
  MainThreadQueue& queue() { return *m_Queue; }
  // The queue as replies of outside services hold it: it ends with the scene.
  std::weak_ptr<MainThreadQueue> queueHandle() { return m_Queue; }
  Scheduler& scheduler() { return m_Scheduler; }
  TweenManager& tweens() { return *m_Tweens; }
  Physics2D& physics() { return *m_Physics; }
  AudioSystem& audio() { return *m_Audio; }
  EventSystem& events() { return *m_Events; }
  ScreenInfo& screen() { return m_Screen; }
  const ScreenInfo& screen() const { return m_Screen; }
  // The preference store is the app's; the scene only points at it.
  PreferenceStore& prefs() { return *m_Prefs; }
  void SetPrefs(PreferenceStore* p) { m_Prefs = p; }
  bool hasPrefs() const { return m_Prefs != nullptr; }

  // Screen pixels (origin bottom-left) to world units and back, through the camera.
  Vec2 ScreenToWorld(Vec2 pixels) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToCanvas(Vec2 pixels) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

  // Set by a component to ask the app to quit (the quit dialog).
  void RequestQuit() { m_QuitRequested = true; }
  bool quitRequested() const { return m_QuitRequested; }
  int targetFrameRate = 60;

  // Called by GameObject.
  void Register(Component* c);
  void Unregister(Component* c);
  void AddRoot(GameObject* o);
  void RemoveRoot(GameObject* o);
  std::vector<GameObject*>& rootList() { return m_Roots; }

 private:
  void StartPending();

  std::vector<std::unique_ptr<GameObject>> m_Objects;
  std::vector<GameObject*> m_Roots;
  std::vector<Component*> m_Components;  // creation order; destroyed ones become nullptr
  std::vector<Component*> m_Unstarted;   // the same order, only those not started yet
  std::vector<Component*> m_Updaters;    // the same order, only those whose type has an Update
  uint64_t m_UnstartedScanned = 0;       // the hierarchy stamp of the last pass that started none
  Registry m_Registry;
  bool m_Booted = false;
  bool m_QuitRequested = false;
  std::unique_ptr<Clock> m_Clock;
  Random m_Random;
  Device m_Device;
  Input m_Input;
  std::shared_ptr<MainThreadQueue> m_Queue = std::make_shared<MainThreadQueue>();
  Scheduler m_Scheduler;
  std::unique_ptr<TweenManager> m_Tweens;
  std::unique_ptr<Physics2D> m_Physics;
  std::unique_ptr<AudioSystem> m_Audio;
  std::unique_ptr<EventSystem> m_Events;
  ScreenInfo m_Screen;
  PreferenceStore* m_Prefs = nullptr;
};

}  // namespace engine
