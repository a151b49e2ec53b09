#include "desktop/Autoplay.h"

#include "board/GameManager.h"
#include "board/Shooter.h"
#include "platform/Scene.h"

namespace desktop {
namespace {
constexpr float kBootSeconds = 0.8f;  // the start-up's cover and the title first
constexpr float kStuckSeconds = 4;  // a lost game or a screen that holds the game this long
constexpr int kDragFrames = 24;
}  // namespace

void Autoplay::Frame(engine::Scene& scene, float dt) {
  m_Started += dt;
  // The scene has booted by then: the controller and the launcher are in its registry.
  if (m_Started < kBootSeconds) return;
  GameManager& gm = scene.Get<GameManager>();
  Shooter& shooter = scene.Get<Shooter>();
  const bool aiming = gm.State() == GameState::FIRSTSHOOT || gm.State() == GameState::SHOOT;
  if (!aiming) {
    m_AimFrames = 0;
    m_Idle += dt;
    if (!m_Began || m_Idle > kStuckSeconds) {
      gm.StartNormalGame();
      m_Began = true;
      m_Idle = 0;
    }
    return;
  }
  m_Idle = 0;
  if (m_AimFrames == 0) {
    m_From = m_Random.Range(Shooter::kMinDegree + 0.5f, Shooter::kMaxDegree - 0.5f);
    m_To = m_Random.Range(Shooter::kMinDegree + 0.5f, Shooter::kMaxDegree - 0.5f);
  }
  const float t = static_cast<float>(m_AimFrames) / kDragFrames;
  shooter.AimAt(m_From + (m_To - m_From) * t);
  if (++m_AimFrames > kDragFrames) {
    shooter.Release();
    m_AimFrames = 0;
  }
}

}  // namespace desktop
