/*
 * Turns a linear fraction of time into an eased one. Evaluate settles both ends first and then
 * picks a formula; most out-curves are the in-curve turned around, 1 - in(1 - t), and most in-out
 * curves are built by InOut from the in-curve. It keeps no state, so equal input gives equal
 * output.
 */
#include <cmath>

#include "platform/tween/Tween.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;  // overshoot of the back curves (about 10%)
// InOut halves its curve, so the constant is larger: the in-curve dips to about -0.2 with it,
// which halves to the same 10%.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticPeriodInOut = 2 * kPi / 4.5f;

// Four parabolas that meet at height 1. Since n is d squared, a distance of k/d from an arc's
// centre adds k squared: at t = 2/d the second arc gives 0.25 + 0.75 and the third 0.0625 +
// 0.9375, both 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Mirrors an in-curve into an in-out one: the first half speeds up, the second slows down.
template <class F>
float InOut(float t, F in) {
  // For a square, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The halves
  // meet at 0.5 as long as in(1) is 1.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are returned exactly because some formulas miss them: InExpo would give 2^-10, about
  // 0.001, at t = 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return InOut(t, [](float x) { return x * x; });
    case Ease::InCubic: return Power(t, 3);
    case Ease::OutCubic: return 1 - Power(u, 3);
    case Ease::InOutCubic: return InOut(t, [](float x) { return Power(x, 3); });
    case Ease::InQuart: return Power(t, 4);
    case Ease::OutQuart: return 1 - Power(u, 4);
    case Ease::InOutQuart: return InOut(t, [](float x) { return Power(x, 4); });
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return InOut(t, [](float x) { return x <= 0 ? 0 : std::pow(2.0f, 10 * x - 10); });
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - u * u);
    case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 - ((kBack + 1) * u * u * u - kBack * u * u);
    case Ease::InOutBack:
      return InOut(t, [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; });
    case Ease::InElastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
    case Ease::InOutElastic: {
      // Written out because it has its own period and phase. At t = 0.5 the angle is -1.125 * 2 pi
      // / 4.5 = -pi / 2, so s is -1 and both branches give 0.5.
      const float s = std::sin((20 * t - 11.125f) * kElasticPeriodInOut);
      return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * s / 2
                      : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(u);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
  }
  // Reached just for a value outside the enumerators, which then plays linearly.
  return t;
}

}  // namespace engine
