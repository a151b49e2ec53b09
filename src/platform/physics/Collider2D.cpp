#include "platform/Scene.h"
#include "platform/physics/Physics2D.h"

namespace engine {

// The scene calls OnEnable at boot for components made before it, and at once for later ones,
// so a collider is registered exactly while it is enabled on an active object.
void Collider2D::OnEnable() { scene().physics().Add(this); }

void Collider2D::OnDisable() {
  if (m_Physics) m_Physics->Remove(this);
}

Collider2D::~Collider2D() {
  if (m_Physics) m_Physics->Remove(this);
}

Vec2 Collider2D::worldCenter() const {
  return transform().LocalToCanvas(offset) * scene().screen().canvasToWorld();
}

}  // namespace engine
