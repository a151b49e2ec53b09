/*
 * Turns an exact, case-sensitive layer name into its index, not a mask.
 */
#include "platform/physics/Physics2D.h"

namespace engine::Layers {

int NameToLayer(const std::string& name) {
  if (name == "Default") return Default;
  if (name == "Ray") return Ray;
  if (name == "Ray2") return Ray2;
  return -1;
}

}  // namespace engine::Layers
