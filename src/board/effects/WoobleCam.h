#pragma once
// A gentle wobble of the camera: the projection's two shear terms swing by 0.1 sin(1.2 t) (x by y)
// and 0.1 sin(1.5 t) (y by x), t the seconds since Start, around the shear found at Start.
// The camera's shear is engine::ScreenInfo::cameraShear; OnDisable puts the start value back.
#include "platform/Component.h"
#include "platform/Math.h"

class WoobleCam : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Vec2 m_StartShear;
  double m_StartTime = 0;
  bool m_Started = false;
};
