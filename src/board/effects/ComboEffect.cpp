#include "board/effects/ComboEffect.h"

#include "platform/ui/ParticleSystem.h"

void ComboEffect::Init(const engine::Color* startColor) {
  if (ps) {
    // A pooled copy keeps the colour a previous call gave it, so the template's own is kept aside
    // the first time.
    if (!m_HasTemplateColor) {
      m_TemplateColor = ps->startColor;
      m_HasTemplateColor = true;
    }
    ps->startColor = startColor ? *startColor : m_TemplateColor;
    ps->Clear();
    ps->Play();
  }
  RecycleDelay(kLifetime);
}
