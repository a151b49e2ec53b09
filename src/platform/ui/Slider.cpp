/*
 * Keeps a value inside a range and mirrors its fraction in a fill picture; value changes go
 * through Set, which clamps, stores, redraws and then notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Graphic.h"

namespace engine {

float Slider::normalizedValue() const {
  return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;
}

void Slider::SetMinValue(float v) {
  m_Min = v;
  // The bound just set wins: in a range of 0 to 1, a new minimum of 5 lifts the maximum to 5.
  if (m_Max < m_Min) m_Max = m_Min;
  Set(m_Value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  m_Max = v;
  if (m_Min > m_Max) m_Min = m_Max;
  Set(m_Value, true);
  UpdateVisuals();
}

void Slider::SetNormalizedValue(float t) { SetValue(LerpF(m_Min, m_Max, Clamp01(t))); }

void Slider::Set(float v, bool notify) {
  // NaN would pass through std::clamp and, being unequal to itself, count as a change on each
  // call.
  if (std::isnan(v)) v = m_Min;
  v = std::clamp(v, m_Min, m_Max);
  if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(m_Min), std::floor(m_Max));
  const bool changed = v != m_Value;
  m_Value = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(m_Value);
}

void Slider::UpdateVisuals() {
  if (fillImage) fillImage->fillAmount = Clamp01(normalizedValue());
}

}  // namespace engine
