// SimulateParentFollow: holds its object's pose relative to another object without becoming its
// child (the link part's followers, a body carried by the submarine's magnet). Whoever adds it
// sets targetParent in the same frame; the pose is taken at start and kept late in every frame.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class SimulateParentFollow : public engine::Component {
 public:
  engine::Handle<engine::Transform> targetParent;
  glm::vec3 _initialLocalPosition{0.0f};
  glm::quat _initialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

  void start() override;
  void lateUpdate() override;
};

}  // namespace game
