/*
 * Drives a scene frame by frame with a constant step, so game time and the fake wall clock advance
 * only through ticks. Pointer and key helpers queue an event and then tick, which lets the scene
 * take it in that frame.
 */
#include "platform/HeadlessRunner.h"

namespace engine {

// The fallback store is declared before the scene, so it is built first and destroyed after it. A
// store passed in stays the caller's and must outlive the runner.
HeadlessRunner::HeadlessRunner(PreferenceStore* prefs, int width, int height)
    : m_OwnPrefs(prefs ? nullptr : std::make_unique<MemoryPreferenceStore>()),
      m_Prefs(prefs ? prefs : m_OwnPrefs.get()),
      m_Scene(std::make_unique<Scene>()) {
  auto clock = std::make_unique<FakeClock>();
  m_Clock = clock.get();
  m_Scene->SetClock(std::move(clock));
  m_Scene->SetPrefs(m_Prefs);
  m_Scene->screen().width = width;
  m_Scene->screen().height = height;
}

void HeadlessRunner::Tick(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (beforeFrame) beforeFrame();
    m_Scene->Tick(kStep);
  }
}

// Adding 0.5 rounds to the nearest frame, so float error cannot lose one: 0.1 s gives 6 frames,
// 0.02 s gives 1.
void HeadlessRunner::RunSeconds(float seconds) { Tick(static_cast<int>(seconds / kStep + 0.5f)); }

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, float maxSeconds) {
  const int frames = static_cast<int>(maxSeconds / kStep + 0.5f);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Tick();
  }
  return done();
}

void HeadlessRunner::PressCanvas(Vec2 c) {
  m_Scene->input().PointerDown(m_Scene->CanvasToScreen(c));
  Tick();
}
void HeadlessRunner::MoveCanvas(Vec2 c) {
  m_Scene->input().PointerMove(m_Scene->CanvasToScreen(c));
  Tick();
}
void HeadlessRunner::ReleaseCanvas(Vec2 c) {
  m_Scene->input().PointerUp(m_Scene->CanvasToScreen(c));
  Tick();
}
void HeadlessRunner::TapCanvas(Vec2 c) {
  PressCanvas(c);
  ReleaseCanvas(c);
  Tick();
}
void HeadlessRunner::TapObject(const GameObject& object) {
  const RectTransform& t = object.transform();
  const Vec2 size = t.size(), pivot = t.pivot();
  // Local points are measured from the pivot: for size 100 by 40, pivot (0, 0) gives (50, 20) and
  // a central pivot gives (0, 0).
  TapCanvas(t.LocalToCanvas({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y}));
}
void HeadlessRunner::PressBack() {
  m_Scene->input().KeyDown(Key::Back);
  Tick();
}

}  // namespace engine
