// Placeholder until the tweening library lands.
#include "platform/tween/Tween.h"

namespace engine {
struct TweenManager::Impl {};
TweenManager::TweenManager() : m_Impl(std::make_unique<Impl>()) {}
TweenManager::~TweenManager() = default;
void TweenManager::Update(float) {}
}  // namespace engine
