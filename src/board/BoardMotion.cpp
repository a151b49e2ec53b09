#include "board/BoardMotion.h"

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

namespace {

float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }

// Game time, read from the scene's clock through the owner; routines take their arguments by
// value because they outlive the call that starts them.
double Now(engine::Component* owner) { return owner->scene().clock().time(); }

engine::Routine Move(engine::Component* owner, engine::RectTransform* t, engine::Vec2 end, float speed,
                     std::function<void()> done) {
  const engine::Vec2 start = t->position();
  const float duration = speed > 0 ? engine::Distance(start, end) / speed : 0;
  const double begin = Now(owner);
  for (;;) {
    co_await engine::NextFrame();
    const float f = duration > 0 ? static_cast<float>((Now(owner) - begin) / duration) : 1;
    if (f >= 1) break;
    t->SetPosition(engine::Lerp(start, end, f));
  }
  t->SetPosition(end);
  if (done) done();
}

engine::Routine PulseSteps(engine::Component* owner, engine::RectTransform* t, engine::Vec2 size, float factor,
                           float half, engine::RectTransform* label, float labelScale,
                           std::function<void()> done) {
  const double begin = Now(owner);
  for (;;) {
    co_await engine::NextFrame();
    const float e = half > 0 ? static_cast<float>((Now(owner) - begin) / half) : 2;
    if (e >= 2) break;
    const float k = e < 1 ? OutQuad(e) : 1 - OutQuad(e - 1);
    t->SetSizeDelta(size * engine::LerpF(1, factor, k));
    if (label) label->SetLocalScale(engine::LerpF(1, labelScale, k));
  }
  t->SetSizeDelta(size);
  if (label) label->SetLocalScale(1);
  if (done) done();
}

engine::Routine FillSteps(engine::Component* owner, engine::Image* img, float end, float duration) {
  const float start = img->fillAmount;
  const double begin = Now(owner);
  for (;;) {
    co_await engine::NextFrame();
    const float f = duration > 0 ? static_cast<float>((Now(owner) - begin) / duration) : 1;
    if (f >= 1) break;
    img->fillAmount = engine::LerpF(start, end, OutQuad(f));
  }
  img->fillAmount = end;
}

}  // namespace

namespace BoardMotion {

void MoveAtSpeed(engine::Component& owner, engine::RectTransform& t, engine::Vec2 end, float speed,
                 std::function<void()> done) {
  owner.StartCoroutine(Move(&owner, &t, end, speed, std::move(done)));
}

void Pulse(engine::Component& owner, engine::RectTransform& t, engine::Vec2 size, float factor, float half,
           engine::RectTransform* label, float labelScale, std::function<void()> done) {
  owner.StartCoroutine(PulseSteps(&owner, &t, size, factor, half, label, labelScale, std::move(done)));
}

void Fill(engine::Component& owner, engine::Image& img, float end, float duration) {
  owner.StartCoroutine(FillSteps(&owner, &img, end, duration));
}

void Stop(engine::Component& owner) { owner.StopAllCoroutines(); }

}  // namespace BoardMotion
