// Rudder and wing steering forces, and the rudder-centre list.
#include "game/Dparts/RunScripts/RudderRS.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/Dparts/RunScripts/AssemblerRudderCenter.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IUtils.h"

namespace game {

// Steers the submarine by turning a blade and pushing the hull at the part's position. start moves
// the part under the shared root, then fixes its side of the weight centre, hinge components,
// signs and size, and registers it for the physics step. Each physicsStep turns the steering
// values into a blade angle through steer, then scales a force by that angle and by the
// propellers' stored total thrust. Parts woken after the submarine finished loading are disabled
// and never join.
void RudderRS::awake() {
  if (inPlay() && Pooler::run().IS_MainSubmarine_initialized_Finish) {
    madeLate_ = true;
    setEnabled(false);
    return;
  }
  if (!rudderTransName.empty())
    if (engine::Transform* t = transform()->find(rudderTransName)) rudderTrans = t;
}

void RudderRS::onEnable() {
  if (!madeLate_ && (inPlay() || inAssembler())) joinList(AssemblerRudderCenter::rudders, this);
}

void RudderRS::onDestroy() { leaveList(AssemblerRudderCenter::rudders, this); }

void RudderRS::start() {
  if (!inPlay() || madeLate_ || !enabled()) return;
  engine::Transform* t = transform();
  // A rudder inside a group leaves the group's object, keeping its world pose.
  if (engine::GameObject* root = World::dpartParentObject.get()) t->setParent(root->transform(), true);
  // The local position is read after the move to the root, so that it can be compared with the
  // weight centre.
  const glm::vec3 local = t->localPosition();
  front = local.x < MainSubmarine::run().weightCenter.x ? 1 : -1;
  right = local.z > MainSubmarine::run().weightCenter.z ? 1 : -1;
  rotateWorldAxis = t->transformDirection(rotateAxis);
  // A hinge along world y gives vertical 1 and horizontal 0, so only the rudder torque turns it;
  // one along world z answers to pitch and roll instead.
  verticalComponent = std::fabs(glm::dot(rotateWorldAxis, glm::vec3(0, 1, 0)));
  horizontalComponent = std::fabs(glm::dot(rotateWorldAxis, glm::vec3(0, 0, 1)));
  forceWorldAxis = t->transformDirection(forceAxis);
  axisComponent = glm::dot(forceWorldAxis, glm::vec3(1, 0, 0));
  if (axisComponent < 0) forceAxis = -forceAxis;
  // This gives axisComponent the sign of the hinge's summed world components: a hinge of (0, -1,
  // 0) with a component of 1 ends at -1.
  if (axisComponent * (rotateWorldAxis.x + rotateWorldAxis.y + rotateWorldAxis.z) < 0)
    axisComponent = -axisComponent;
  size = glm::length(IUtils::GetBounds(gameObject()).extents * 2.0f);
  started_ = true;
  SeaRun::current().steps.rudders.emplace_back(this);
}

float RudderRS::steer() const {
  // For a vertical hinge and a rudder torque of 1, a rudder in front gets 30 and one behind gets
  // -30; a wing gets 5 or -5.
  const float k = isWing ? 5.0f : 30.0f;
  return k * MainSubmarine::run().rudderTorque * verticalComponent * static_cast<float>(front) -
         k * MainSubmarine::run().pitchTorque * horizontalComponent +
         k * MainSubmarine::run().rollTorque * horizontalComponent * static_cast<float>(right);
}

void RudderRS::fixedUpdate() { SeaRun::current().fixedUpdate(); }

void RudderRS::physicsStep() {
  // Cleared first, so a step that leaves early reports no force.
  lastForce = glm::vec3(0.0f);
  if (!inPlay() || !started_) return;
  engine::Transform* t = transform();
  forceWorldAxis = t->transformDirection(forceAxis);
  const glm::vec3 total = PropellerRS::GetTotalForce();
  const float len = glm::length(forceWorldAxis);
  const glm::vec3 n = len <= 0.00001f ? glm::vec3(0.0f) : forceWorldAxis / len;
  const float b = steer();
  engine::Transform* blade = rudderTrans.get();
  if (blade) blade->setLocalEulerAngles(rotateAxis * (axisComponent * b));
  // The blade's force axis turned half round the part's: v' = 2 (v . a) a - v.
  const glm::vec3 partAxis = n;
  // Read after the blade is turned, so the force follows this step's angle.
  const glm::vec3 bladeAxis = blade ? blade->transformDirection(forceAxis) : forceWorldAxis;
  // For a part axis of (1, 0, 0), a blade axis of (0.8, 0, 0.6) becomes (0.8, 0, -0.6).
  const glm::vec3 d = 2.0f * glm::dot(bladeAxis, partAxis) * partAxis - bladeAxis;
  const float g = glm::dot(total, n) * -0.2f;
  // The angle counts by size alone, with 30 as full strength; the direction comes from the
  // mirrored axis and the signs of forward and g.
  glm::vec3 f = size * (std::fabs(b) / 30.0f) * static_cast<float>(MainSubmarine::run().forward) *
                (g * verticalComponent + g * horizontalComponent) * d;
  const glm::vec3 at = t->position();
  if (!isWing && at.y > Buoyancy::getWaterHeight(at) + 1) f *= 0.1f;
  engine::Rigidbody* body = MainSubmarine::rigidbody();
  if (!body) return;
  lastForce = f;
  body->addForceAtPosition(f, at);
}

}  // namespace game
