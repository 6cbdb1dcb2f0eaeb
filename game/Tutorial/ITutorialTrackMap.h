// ITutorialTrackMap: a screen marker pinned to a world point, which it follows as the view moves.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class ITutorialTrackMap : public engine::Component {
 public:
  glm::vec3 worldPos{0.0f};  // (0, 0, 0): the point under the marker when it starts

  void start() override;
  void lateUpdate() override;
};

}  // namespace game
