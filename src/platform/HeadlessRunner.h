#pragma once
// Runs a scene without a window: a fake clock, preferences in memory (or a store given by the
// caller), a fixed step of 1/60 s. The tests and vorrel-sim drive the game through it.
#include <functional>
#include <memory>

#include "platform/Scene.h"
#include "platform/store/PreferenceStore.h"

namespace engine {

class HeadlessRunner {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  // `prefs` may be null: the runner then keeps its own MemoryPreferenceStore.
  explicit HeadlessRunner(PreferenceStore* prefs = nullptr, int width = 540, int height = 960);

  Scene& scene() { return *m_Scene; }
  FakeClock& clock() { return *m_Clock; }
  PreferenceStore& prefs() { return *m_Prefs; }

  // Runs before each frame when set: vorrel-sim waits there for the backend's worker, so the
  // replies of a run arrive at the same frames every time.
  std::function<void()> beforeFrame;

  void Boot() { m_Scene->Boot(); }
  void Tick(int frames = 1);
  void RunSeconds(float seconds);
  // Ticks until `done` holds (checked after each frame) or `maxSeconds` pass; true if it held.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds);

  // The finger, in canvas units (origin at the canvas centre). Each call takes one frame.
  void PressCanvas(Vec2 canvas);
  void MoveCanvas(Vec2 canvas);
  void ReleaseCanvas(Vec2 canvas);
  // Press and release on the same point (two frames, and one more for the release to end).
  void TapCanvas(Vec2 canvas);
  // A tap on the centre of the object's rectangle (whatever is on top there takes it).
  void TapObject(const GameObject& object);
  void PressBack();

 private:
  std::unique_ptr<MemoryPreferenceStore> m_OwnPrefs;
  PreferenceStore* m_Prefs;
  std::unique_ptr<Scene> m_Scene;
  FakeClock* m_Clock;
};

}  // namespace engine
