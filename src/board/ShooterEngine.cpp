#include "board/ShooterEngine.h"

#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"

namespace ShooterEngine {

namespace {

template <class Events>
bool OverControl(const Events& events) {
  if constexpr (requires { events.IsPointerOverGameObject(); })
    return events.IsPointerOverGameObject();
  else
    return false;
}

}  // namespace

engine::RaycastHit2D CircleCast(engine::Scene&, engine::Vec2, float, engine::Vec2, float, int) { return {}; }

engine::RaycastHit2D Raycast(engine::Scene&, engine::Vec2, engine::Vec2, float, int) { return {}; }

void Slide(engine::RectTransform& t, engine::Vec2 end, float) { t.SetAnchoredPosition(end); }

void KillSlide(engine::RectTransform&) {}

bool TouchOverControl(engine::Scene& scene) { return OverControl(scene.events()); }

}  // namespace ShooterEngine
