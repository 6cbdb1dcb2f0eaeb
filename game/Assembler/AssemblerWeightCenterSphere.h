// AssemblerWeightCenterSphere: the weight-centre marker of the assembler. While the weight-centre
// switch is on it stands where the submarine's centre of mass will be put at sea: on the thrust
// arrow's line, nearest to the centre of the parts' bounds. Hidden, it is parked at (0, 9999, 0).
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class AssemblerWeightCenterSphere : public engine::Component {
 public:
  static inline engine::Handle<AssemblerWeightCenterSphere> instance;

  engine::Handle<engine::GameObject> dpartParent;  // the object whose parts are weighed
  glm::vec3 center{0.0f};

  void awake() override;
  void onDestroy() override;
  // After the arrow has moved this frame.
  void lateUpdate() override;
};

// AssemblerDirectionalLight: the assembler's light shines along the view, whichever way the
// camera turns.
class AssemblerDirectionalLight : public engine::Component {
 public:
  engine::Handle<engine::Camera> cameraMain;

  void lateUpdate() override;
};

}  // namespace game
