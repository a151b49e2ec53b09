// The tween kinds behind To() and the DO* helpers.
#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace engine {
namespace {

// The factor isn't clamped, so f above 1 carries on past b: 0 to 10 at 1.5 gives 15. ValueTween
// counts on this for Incremental loops.
float Mix(float a, float b, float f) { return a + (b - a) * f; }
// Works in double because float holds whole numbers exactly only up to 16,777,216, and rounds
// instead of truncating: 0 to 10 at 0.96 is 9.6 and gives 10. The difference b - a is taken as an
// int, so it must fit in one.
int Mix(int a, int b, float f) {
  return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(f)));
}
Vec2 Mix(Vec2 a, Vec2 b, float f) { return a + (b - a) * f; }
Color Mix(Color a, Color b, float f) { return LerpColor(a, b, f); }

float Span(float a, float b) { return std::fabs(b - a); }
float Span(int a, int b) { return static_cast<float>(std::abs(b - a)); }
float Span(Vec2 a, Vec2 b) { return Distance(a, b); }
// Alpha counts as a fourth axis: with channels from 0 to 1, clear black to opaque white is sqrt(4)
// = 2.
float Span(Color a, Color b) {
  const float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
  return std::sqrt(r * r + g * g + bl * bl + al * al);
}

// From the start value read at Begin to `end`; each further Incremental loop adds the change again.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
      : Tween(duration), m_Get(std::move(get)), m_Set(std::move(set)), m_End(end) {}

 protected:
  // Read here and not in the constructor, so a tween that begins later sets out from wherever the
  // value stands by then.
  void Begin() override { m_Start = m_Get(); }
  // With fromCurrent the getter is asked again, giving what is left to travel; otherwise it is the
  // whole trip from m_Start, which is only T{} until Begin has run.
  float Distance(bool fromCurrent) const override {
    return Span(fromCurrent ? m_Get() : m_Start, m_End);
  }
  // Adding the loop index shifts the trip by one full change per loop: from 10 to 30, loop 2 at
  // eased 0.5 makes the factor 2.5 and sets 60.
  void Apply(float, float eased, int loop) override {
    m_Set(Mix(m_Start, m_End, eased + static_cast<float>(loop)));
  }

 private:
  std::function<T()> m_Get;
  std::function<void(T)> m_Set;
  T m_End;
  T m_Start{};
};

// Travels to `end` along the easing while hopping `jumps` arcs of height `power` in plain time.
class JumpTween : public Tween {
 public:
  JumpTween(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float power,
            int jumps, float duration)
      : Tween(duration),
        m_Get(std::move(get)),
        m_Set(std::move(set)),
        m_End(end),
        m_Power(power),
        m_Jumps(std::max(1, jumps)) {}

 protected:
  void Begin() override { m_Start = m_Get(); }
  float Distance(bool fromCurrent) const override {
    return Span(fromCurrent ? m_Get() : m_Start, m_End);
  }
  // The loop index is ignored, so a further loop retraces the same path.
  void Apply(float raw, float eased, int) override {
    // The whole part of hop counts finished arcs and the fraction g is the place in the current
    // one: 2 jumps at raw 0.75 give hop 1.5 and g 0.5.
    const float hop = raw * static_cast<float>(m_Jumps);
    const float g = raw >= 1 ? 0 : hop - std::floor(hop);
    Vec2 p = Mix(m_Start, m_End, eased);
    // 4g(1 - g) is 0 at both ends of an arc and 1 in its middle, so the peak adds exactly m_Power
    // to y; g 0.25 adds three quarters of it.
    p.y += m_Power * 4 * g * (1 - g);
    m_Set(p);
  }

 private:
  std::function<Vec2()> m_Get;
  std::function<void(Vec2)> m_Set;
  Vec2 m_End, m_Start;
  float m_Power;
  int m_Jumps;
};

// Visits offsets from the start value drawn at Begin, one per shake, linearly in time, and ends
// back on the start value.
class ShakeTween : public Tween {
 public:
  struct Options {
    float strength = 1;
    // Shakes per unit of duration, not in total.
    int vibrato = 10;
    // Largest turn, in degrees either way, off a straight reversal between two shakes; 0 keeps the
    // whole shake on one line.
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
  };
  ShakeTween(std::function<Vec2()> get, std::function<void(Vec2)> set, float duration, Options o,
             Random* random)
      : Tween(duration),
        m_Get(std::move(get)),
        m_Set(std::move(set)),
        m_Options(o),
        m_Random(random) {}

 protected:
  void Begin() override {
    m_Start = m_Get();
    // A vibrato of 10 over a duration of 0.5 gives 5 shakes; a very short tween still gets one.
    const int shakes = std::max(1, static_cast<int>(std::lround(m_Options.vibrato * m_Duration)));
    float angle = m_Random ? m_Random->Range(0.0f, 360.0f) : 0;
    // The path opens and closes on a zero offset, so 5 shakes make 7 points and 6 legs. Assigning
    // also drops the points of an earlier Begin.
    m_Points.assign(1, Vec2{});
    for (int i = 0; i < shakes; ++i) {
      // 5 shakes fade through 1, 0.8, 0.6, 0.4 and 0.2 of the strength; the final zero comes from
      // the closing point.
      const float fade =
          m_Options.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(shakes) : 1;
      m_Points.push_back(Rotate({m_Options.strength * fade, 0}, angle));
      const float turn =
          m_Random ? m_Random->Range(-m_Options.randomness, m_Options.randomness) : 0;
      // The half turn throws the next offset to the opposite side. Without a Random the shake
      // swings along the x axis only.
      angle += 180 + turn;
    }
    m_Points.push_back(Vec2{});
  }
  void Apply(float raw, float, int) override {
    // Legs take equal time: with 7 points, raw 0.25 gives 1.5, halfway between points 1 and 2.
    const float at = raw * static_cast<float>(m_Points.size() - 1);
    // At raw 1 the position is the last index itself; the cap keeps i + 1 inside the list. Begin
    // must have filled the points first.
    const size_t i = std::min(static_cast<size_t>(at), m_Points.size() - 2);
    Vec2 p = m_Start + Mix(m_Points[i], m_Points[i + 1], at - static_cast<float>(i));
    // Rounds the resulting value, not the offset, so a fractional start still shows whole numbers
    // during the shake.
    if (m_Options.snapping) p = {std::round(p.x), std::round(p.y)};
    // The end sets the exact start value, free of rounding from the path or from snapping.
    m_Set(raw >= 1 ? m_Start : p);
  }

 private:
  std::function<Vec2()> m_Get;
  std::function<void(Vec2)> m_Set;
  Options m_Options;
  // Borrowed, not owned; null means a shake without randomness.
  Random* m_Random;
  Vec2 m_Start;
  std::vector<Vec2> m_Points;
};

// start + punch x a swing that dies down linearly; swings back past the start are scaled by
// the elasticity.
class PunchTween : public Tween {
 public:
  // vibrato * duration counts half waves, at least 1 and not always whole: 10 over 0.35 gives 3.5.
  // An elasticity of 0 removes the swings past the start.
  PunchTween(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch, float duration,
             int vibrato, float elasticity)
      : Tween(duration),
        m_Get(std::move(get)),
        m_Set(std::move(set)),
        m_Punch(punch),
        m_Swings(std::max(1.0f, vibrato * duration)),
        m_Elasticity(Clamp01(elasticity)) {}

 protected:
  void Begin() override { m_Start = m_Get(); }
  void Apply(float raw, float, int) override {
    float s = std::sin(raw * kPi * m_Swings);
    if (s < 0) s *= m_Elasticity;
    // The (1 - raw) factor is 0 at the end, so even 3.5 swings finish on the start value. With one
    // swing, raw 0.5 adds half the punch.
    m_Set(m_Start + m_Punch * (s * (1 - raw)));
  }

 private:
  std::function<Vec2()> m_Get;
  std::function<void(Vec2)> m_Set;
  Vec2 m_Punch, m_Start;
  float m_Swings, m_Elasticity;
};

// The object's own scene wins over the live one; null only when there is neither an object nor a
// live scene.
TweenManager* ManagerOf(const GameObject* o) {
  if (o) return &o->scene().tweens();
  Scene* s = Scene::LiveOrNone("Tween");
  return s ? &s->tweens() : nullptr;
}

// A new tween goes to the manager of its object's scene (or the live scene's).
TweenPtr Register(TweenPtr t, const void* target, const GameObject* link) {
  // The manager's Kill and KillLinked find the tween by comparing these addresses.
  t->SetTarget(target);
  t->SetLink(link);
  // The manager shares ownership, so callers may drop the returned pointer and the tween still
  // runs. With no manager that pointer is the sole owner and no manager advances the tween.
  if (TweenManager* m = ManagerOf(link)) m->Add(t);
  return t;
}

template <class T>
TweenPtr MakeValue(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                   const void* target, const GameObject* link) {
  return Register(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration),
                  target, link);
}

// Callers must spell out T, as in On<float>, because it can't be deduced from a lambda passed for
// a std::function.
template <class T>
TweenPtr On(RectTransform& t, std::function<T()> get, std::function<void(T)> set, T end,
            float duration) {
  return MakeValue<T>(std::move(get), std::move(set), end, duration, &t, t.gameObject());
}

template <class T>
TweenPtr On(Graphic& g, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  return MakeValue<T>(std::move(get), std::move(set), end, duration, &g, g.gameObject());
}

// Picks the manager by the same rule as Register, so a shake draws its numbers from the scene that
// runs it.
Random* ShakeRandom(const GameObject* o) {
  TweenManager* m = ManagerOf(o);
  return m ? &m->random() : nullptr;
}

}  // namespace

// The To overloads set no target or link, so neither Kill by target nor KillLinked finds these
// tweens unless one is set afterwards. Whatever the two functions capture must outlive the tween.
TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return MakeValue<float>(std::move(get), std::move(set), end, duration, nullptr, nullptr);
}
TweenPtr To(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
  return MakeValue<int>(std::move(get), std::move(set), end, duration, nullptr, nullptr);
}
TweenPtr To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
  return MakeValue<Vec2>(std::move(get), std::move(set), end, duration, nullptr, nullptr);
}
TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return MakeValue<Color>(std::move(get), std::move(set), end, duration, nullptr, nullptr);
}

// The lambdas hold the transform by reference, so it must outlive the tween. The link to its
// GameObject lets KillLinked end the tween along with the object.
TweenPtr DOAnchorPos(RectTransform& t, Vec2 end, float duration) {
  return On<Vec2>(
      t, [&t] { return t.anchoredPosition(); }, [&t](Vec2 v) { t.SetAnchoredPosition(v); }, end,
      duration);
}
// The setter reads y afresh at each step instead of keeping the value from the start, so a
// DOAnchorPosY on the same transform can run alongside.
TweenPtr DOAnchorPosX(RectTransform& t, float end, float duration) {
  return On<float>(
      t, [&t] { return t.anchoredPosition().x; },
      [&t](float x) {
        t.SetAnchoredPosition({x, t.anchoredPosition().y});
      },
      end, duration);
}
TweenPtr DOAnchorPosY(RectTransform& t, float end, float duration) {
  return On<float>(
      t, [&t] { return t.anchoredPosition().y; },
      [&t](float y) {
        t.SetAnchoredPosition({t.anchoredPosition().x, y});
      },
      end, duration);
}
TweenPtr DOMove(RectTransform& t, Vec2 end, float duration) {
  return On<Vec2>(
      t, [&t] { return t.position(); }, [&t](Vec2 v) { t.SetPosition(v); }, end, duration);
}
// Keeps the current y in the same way, so it combines with DOMoveY.
TweenPtr DOMoveX(RectTransform& t, float end, float duration) {
  return On<float>(
      t, [&t] { return t.position().x; },
      [&t](float x) {
        t.SetPosition({x, t.position().y});
      },
      end, duration);
}
TweenPtr DOMoveY(RectTransform& t, float end, float duration) {
  return On<float>(
      t, [&t] { return t.position().y; },
      [&t](float y) {
        t.SetPosition({t.position().x, y});
      },
      end, duration);
}
TweenPtr DOLocalMove(RectTransform& t, Vec2 end, float duration) {
  return On<Vec2>(
      t, [&t] { return t.localPosition(); }, [&t](Vec2 v) { t.SetLocalPosition(v); }, end,
      duration);
}
TweenPtr DOLocalMoveX(RectTransform& t, float end, float duration) {
  return On<float>(
      t, [&t] { return t.localPosition().x; },
      [&t](float x) {
        t.SetLocalPosition({x, t.localPosition().y});
      },
      end, duration);
}
TweenPtr DOLocalMoveY(RectTransform& t, float end, float duration) {
  return On<float>(
      t, [&t] { return t.localPosition().y; },
      [&t](float y) {
        t.SetLocalPosition({t.localPosition().x, y});
      },
      end, duration);
}
TweenPtr DOScale(RectTransform& t, float end, float duration) {
  return DOScale(t, Vec2{end, end}, duration);
}
TweenPtr DOScale(RectTransform& t, Vec2 end, float duration) {
  return On<Vec2>(
      t, [&t] { return t.localScale(); }, [&t](Vec2 v) { t.SetLocalScale(v); }, end, duration);
}
TweenPtr DOSizeDelta(RectTransform& t, Vec2 end, float duration) {
  return On<Vec2>(
      t, [&t] { return t.sizeDelta(); }, [&t](Vec2 v) { t.SetSizeDelta(v); }, end, duration);
}
// Turns through plain numbers without seeking the shorter way round: from 350 to 10 it goes back
// through 340 degrees.
TweenPtr DORotate(RectTransform& t, float endDegrees, float duration) {
  return On<float>(
      t, [&t] { return t.localRotation(); }, [&t](float r) { t.SetLocalRotation(r); }, endDegrees,
      duration);
}

TweenPtr DOJump(RectTransform& t, Vec2 end, float power, int numJumps, float duration) {
  auto tw =
      std::make_shared<JumpTween>([&t] { return t.position(); }, [&t](Vec2 v) { t.SetPosition(v); },
                                  end, power, numJumps, duration);
  return Register(tw, &t, t.gameObject());
}
// The end point is in anchoredPosition terms, whereas DOJump works on position().
TweenPtr DOLocalJump(RectTransform& t, Vec2 endAnchored, float power, int numJumps,
                     float duration) {
  auto tw = std::make_shared<JumpTween>([&t] { return t.anchoredPosition(); },
                                        [&t](Vec2 v) { t.SetAnchoredPosition(v); }, endAnchored,
                                        power, numJumps, duration);
  return Register(tw, &t, t.gameObject());
}

TweenPtr DOShakePosition(RectTransform& t, float duration, float strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut) {
  auto tw = std::make_shared<ShakeTween>(
      [&t] { return t.anchoredPosition(); }, [&t](Vec2 v) { t.SetAnchoredPosition(v); }, duration,
      ShakeTween::Options{strength, vibrato, randomness, snapping, fadeOut},
      ShakeRandom(t.gameObject()));
  return Register(tw, &t, t.gameObject());
}
TweenPtr DOShakeAnchorPos(RectTransform& t, float duration, float strength, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
  return DOShakePosition(t, duration, strength, vibrato, randomness, snapping, fadeOut);
}
// The offsets are added to the scale, so strength is in scale units. Snapping stays off because
// rounding would turn a scale of 1.2 into 1.
TweenPtr DOShakeScale(RectTransform& t, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
  auto tw = std::make_shared<ShakeTween>(
      [&t] { return t.localScale(); }, [&t](Vec2 v) { t.SetLocalScale(v); }, duration,
      ShakeTween::Options{strength, vibrato, randomness, false, fadeOut},
      ShakeRandom(t.gameObject()));
  return Register(tw, &t, t.gameObject());
}
// The punch is added to the scale, not multiplied: {0.2, 0.2} on a scale of 1 stays below 1.2, as
// the swing is already dying down.
TweenPtr DOPunchScale(RectTransform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
  auto tw = std::make_shared<PunchTween>([&t] { return t.localScale(); },
                                         [&t](Vec2 v) { t.SetLocalScale(v); }, punch, duration,
                                         vibrato, elasticity);
  return Register(tw, &t, t.gameObject());
}

TweenPtr DOColor(Graphic& g, Color end, float duration) {
  return On<Color>(
      g, [&g] { return g.color; }, [&g](Color c) { g.SetColor(c); }, end, duration);
}
// Only the alpha is interpolated, as a float, so the tween holds no copy of the other channels.
TweenPtr DOFade(Graphic& g, float endAlpha, float duration) {
  return On<float>(
      g, [&g] { return g.color.a; }, [&g](float a) { g.SetAlpha(a); }, endAlpha, duration);
}
// Writes the field directly, with no clamping here. The recorded target is the image's Graphic
// address, since On takes a Graphic.
TweenPtr DOFillAmount(Image& img, float end, float duration) {
  return On<float>(
      img, [&img] { return img.fillAmount; }, [&img](float f) { img.fillAmount = f; }, end,
      duration);
}

}  // namespace engine
