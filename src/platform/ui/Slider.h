#pragma once
// A bar: a value between minValue and maxValue, shown by the fill picture's fillAmount (the
// value's fraction of the range). The value is clamped into the range, also when the range
// changes. The game sets it; touches do not move it.
#include "platform/Component.h"
#include "platform/ui/Signal.h"

namespace engine {

class Image;

class Slider : public Component {
 public:
  // Its fillAmount follows the value from the moment it is set.
  Image* fillImage = nullptr;
  // Values are rounded to whole numbers.
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  float minValue() const { return m_Min; }
  float maxValue() const { return m_Max; }
  float value() const { return m_Value; }
  // 0 at minValue, 1 at maxValue (0 when the range is empty).
  float normalizedValue() const;

  void SetMinValue(float v);
  void SetMaxValue(float v);
  // Clamps; onValueChanged runs when the value changed.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  void SetNormalizedValue(float t);

  void Start() override { UpdateVisuals(); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float m_Min = 0, m_Max = 1, m_Value = 0;
};

}  // namespace engine
