// Marks its object's meshes for the outline pass: a band of `color`, `width` pixels wide, drawn
// around the object's silhouette while the component is enabled.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Outline : public Component {
 public:
  Outline() = default;
  Outline(glm::vec4 color, float width) : color(color), width(width) {}
  ~Outline() override;

  glm::vec4 color{0.0f, 1.0f, 1.0f, 1.0f};
  float width = 10.0f;  // pixels

  // Outlines that are active and enabled. Main thread only.
  static const std::vector<Outline*>& enabledOutlines();

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
