// RudderRS: a rudder or wing part of the main submarine. In play it turns its blade by the
// steering values and pushes the body sideways with a force that grows with the propellers'
// total thrust; in the assembler it only lists itself for the rudder-centre marker.
#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/RunScript.h"

namespace game {

class RudderRS : public RunScript {
 public:
  // Template data: the child blade that turns (by name), its local turning axis, the local
  // axis of its force (the blade's chord), and whether it is a wing (gentler, works out of water).
  std::string rudderTransName;
  engine::Handle<engine::Transform> rudderTrans;
  glm::vec3 rotateAxis{0, 1, 0};
  glm::vec3 forceAxis{1, 0, 0};
  bool isWing = false;

  int front = 1;
  int right = 1;
  float verticalComponent = 0;
  float horizontalComponent = 0;
  float axisComponent = 0;
  glm::vec3 forceWorldAxis{0.0f};
  glm::vec3 rotateWorldAxis{0.0f};
  float size = 0;
  glm::vec3 lastForce{0.0f};  // applied in the last physics step

  void awake() override;
  void onEnable() override;
  void start() override;
  // The run steps its members in a stated order (SeaRun.h); physicsStep is this one's.
  void fixedUpdate() override;
  void physicsStep();
  void onDestroy() override;
  // The blade's turn for the steering values (degrees before axisComponent).
  float steer() const;

 private:
  bool madeLate_ = false;
  bool started_ = false;
};

}  // namespace game
