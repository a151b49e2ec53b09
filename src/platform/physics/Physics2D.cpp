// Placeholder until the physics queries land.
#include "platform/physics/Physics2D.h"

namespace engine {
struct Physics2D::Impl {};
Physics2D::Physics2D() : m_Impl(new Impl) {}
Physics2D::~Physics2D() { delete m_Impl; }
void Physics2D::Step(Scene&, float) {}
}  // namespace engine
