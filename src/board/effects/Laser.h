#pragma once
// A beam decoration whose material scrolls its main and noise textures. The speed property
// (x, y: main texture scroll; z, w: noise texture scroll) is read at Start when the material has
// it; the main and noise x speeds are raised by half and written back every frame.
#include <array>
#include <map>
#include <string>

#include "platform/Component.h"

// The few material properties the front end reads for a beam.
struct LaserMaterial {
  std::map<std::string, std::array<float, 4>> vectors;
  bool HasProperty(const std::string& name) const { return vectors.count(name) != 0; }
};

class Laser : public engine::Component {
 public:
  static constexpr const char* kSpeedProperty = "_SpeedMainTexUVNoiseZW";
  LaserMaterial* material = nullptr;

  void Start() override;
  void Update() override;

 private:
  std::array<float, 4> m_Speed{};
  bool m_HasSpeed = false;
};
