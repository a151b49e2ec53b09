#include "screens/UIExtension.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/UIManager.h"

namespace {

constexpr float kMaxStep = 1.0f / 30;  // a long frame moves the look one step, not to its end

// Fast at first, settling at the end.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

// The screen's backdrop: its "Dim", or a veil that is the screen's own picture.
engine::Image* DimOf(engine::GameObject* screen) {
  if (engine::GameObject* dim = screen->Find("Dim")) return dim->GetComponent<engine::Image>();
  // A screen's own picture counts as a veil when it is a plain fill. With any other sprite it is
  // real artwork and must not be faded.
  auto* veil = screen->GetComponent<engine::Image>();
  return veil && (veil->sprite.empty() || veil->sprite == "white") ? veil : nullptr;
}

void FadeOut(engine::GameObject* screen) {
  engine::Image* dim = DimOf(screen);
  engine::GameObject* parent = screen->parent();
  // The colour is read as it stands now, so a screen closed halfway through its opening fades from
  // the alpha it had reached.
  if (!dim || !parent || dim->color.a <= 0) return;
  engine::GameObject* fader = parent->Find("ScreenFade");
  if (!fader) {
    fader = screen->scene().CreateObject("ScreenFade", parent);
    fader->transform().StretchToParent();
    auto* image = fader->AddComponent<engine::Image>();
    image->sprite = "";  // a plain fill
    // The fader lies on top of its siblings, and as a raycast target it would take the touches
    // meant for the screen below.
    image->raycastTarget = false;
    fader->AddComponent<ScreenFade>();
  }
  fader->SetActive(true);
  fader->SetAsLastSibling();
  fader->GetComponent<ScreenFade>()->Start(dim->color);
}

}  // namespace

void UIExtension::ActivateUI(engine::GameObject* target) {
  if (!target) {
    engine::Log::Write("UIExtension: a screen that is not in the scene cannot be opened");
    return;
  }
  target->SetActive(true);
  target->SetAsLastSibling();
  auto* look = target->GetComponent<ScreenTransition>();
  if (!look) look = target->AddComponent<ScreenTransition>();
  look->Open();
  target->scene().Get<UIManager>().Push(target->name());
}

void UIExtension::DeactivateUI(engine::GameObject* target) {
  if (!target) return;
  const bool wasShown = target->activeInHierarchy();
  target->SetActive(false);
  if (wasShown) FadeOut(target);
  target->scene().Get<UIManager>().Pop(target->name());
}

void ScreenTransition::Open() {
  // Looked up once, at the first opening, while the backdrop still has its designed alpha. Read
  // again later, the alpha could be one that Apply had already lowered.
  if (!m_Found) {
    m_Found = true;
    for (engine::GameObject* child : gameObject()->children())
      if (child->name() == "Panel") m_Panel = child;
    m_Dim = DimOf(gameObject());
    if (m_Dim) m_DimAlpha = m_Dim->color.a;
  }
  if (!m_Panel && !m_Dim) return;
  // Apply(0) takes the panel's current position as its resting place, so a panel caught halfway
  // would otherwise settle lower after each interrupted opening.
  Finish();  // a rise still running ends in place first
  m_Elapsed = 0;
  m_Running = true;
  Apply(0);
}

void ScreenTransition::Update() {
  if (!m_Running) return;
  m_Elapsed += std::min(scene().clock().deltaTime(), kMaxStep);
  if (m_Elapsed >= UIExtension::kTransitionSeconds) Finish();
  else Apply(m_Elapsed / UIExtension::kTransitionSeconds);
}

void ScreenTransition::Apply(float t) {
  const float k = EaseOut(std::clamp(t, 0.0f, 1.0f));
  if (m_Panel) {
    auto& rt = m_Panel->transform();
    // A position other than the one given last was set by the screen: its new resting place.
    if (t <= 0 || rt.anchoredPosition() != m_Written) m_Place = rt.anchoredPosition();
    m_Written = m_Place - engine::Vec2{0, UIExtension::kOpenDrop * (1 - k)};
    rt.SetAnchoredPosition(m_Written);
  }
  if (m_Dim) m_Dim->color.a = m_DimAlpha * k;
}

void ScreenTransition::Finish() {
  // Without a running transition nothing may be written, or a position the screen has set since
  // would be handled as part of a rise.
  if (!m_Running) return;
  m_Running = false;
  Apply(1);
}

void ScreenFade::Start(engine::Color color) {
  if (!m_Image) m_Image = gameObject()->GetComponent<engine::Image>();
  // A fade already running goes on from the darker of the two.
  const float running = m_Image && m_Elapsed < UIExtension::kTransitionSeconds
                            ? m_Alpha * (1 - m_Elapsed / UIExtension::kTransitionSeconds)
                            : 0;
  m_Alpha = std::max(color.a, running);
  m_Elapsed = 0;
  if (m_Image) m_Image->color = {color.r, color.g, color.b, m_Alpha};
}

void ScreenFade::Update() {
  m_Elapsed += std::min(scene().clock().deltaTime(), kMaxStep);
  const float left = 1 - m_Elapsed / UIExtension::kTransitionSeconds;
  if (left <= 0) {
    // The object is kept, and FadeOut finds it by name and reuses it for the next closing under
    // this parent.
    gameObject()->SetActive(false);
    return;
  }
  // Squaring makes the fade quick at first: from an alpha of 0.8, half the time leaves 0.8 x 0.5 x
  // 0.5 = 0.2.
  if (m_Image) m_Image->color.a = m_Alpha * left * left;
}
