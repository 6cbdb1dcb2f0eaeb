// A pose held relative to a target.
#include "game/Dparts/RunScripts/SimulateParentFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void SimulateParentFollow::start() {
  const engine::Transform* target = targetParent.get();
  if (!target) {
    engine::Log::error("请指定 Target Parent (物体 A)！");
    setEnabled(false);
    return;
  }
  _initialLocalPosition = target->inverseTransformPoint(transform()->position());
  _initialLocalRotation = glm::inverse(target->rotation()) * transform()->rotation();
}

void SimulateParentFollow::lateUpdate() {
  const engine::Transform* target = targetParent.get();
  if (!target) return;
  transform()->setPosition(target->transformPoint(_initialLocalPosition));
  transform()->setRotation(target->rotation() * _initialLocalRotation);
  // A carried body is placed, not pushed: the speed its own steps gathered in between (its
  // weight, mostly) would otherwise grow while it is held and throw it off when let go.
  if (engine::Rigidbody* body = gameObject()->getComponent<engine::Rigidbody>();
      body && !body->isKinematic()) {
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
}

}  // namespace game
