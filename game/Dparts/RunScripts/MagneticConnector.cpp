// The magnet's search, snap, release and cooldown.
#include "game/Dparts/RunScripts/MagneticConnector.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/Dparts/RunScripts/SimulateParentFollow.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"

namespace game {

namespace {

bool inPlay() { return World::GameMode == World::GameMode_Freedom; }

// A null body counts as not the submarine, so callers may pass one unchecked.
bool isSubmarine(const engine::Rigidbody* body) {
  return body && body->gameObject()->name() == MagneticConnector::kSubmarineName;
}

}  // namespace

void MagneticConnector::start() {
  if (!inPlay()) return;
  // The body is looked up once and kept; the search, the pull and the snap all act on it. Without
  // one the component logs an error and disables itself.
  parentRb = gameObject()->getComponentInParent<engine::Rigidbody>(true);
  if (!parentRb) {
    engine::Log::error("错误：磁吸盘的父级链中找不到Rigidbody！");
    setEnabled(false);
  }
}

void MagneticConnector::fixedUpdate() {
  // A connected or cooling magnet does not search, and the search passes over such magnets too, so
  // both sides must be free.
  if (!inPlay() || !parentRb || isConnected || !canConnect) return;
  DetectAndAttract();
}

void MagneticConnector::DetectAndAttract() {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
  engine::Rigidbody* body = parentRb.get();
  if (!physics || !body) return;
  const glm::vec3 at = transform()->position();
  for (engine::Collider* collider : physics->overlapSphere(at, attractionRadius, targetLayer)) {
    // The sphere is centred on this magnet, so its own collider can be among the results.
    if (collider->gameObject() == gameObject()) continue;
    MagneticConnector* other = collider->gameObject()->getComponent<MagneticConnector>();
    if (!other || other->isConnected || !other->canConnect) continue;
    // Two magnets of one body would drag that body after itself and snap it onto itself.
    if (other->parentRb.get() == body) continue;
    // The direction is divided by its length, so the pull is the same at any distance. With the
    // defaults, a magnet 2 away is pulled with force 50, and one 0.4 away snaps at once. The small
    // lower bound avoids dividing by zero when snapDistance is set to less than that.
    const glm::vec3 toOther = other->transform()->position() - at;
    const float d = glm::length(toOther);
    if (d <= snapDistance)
      SnapTo(*other);
    else if (d > 0.00001f)
      body->addForce(toOther / d * magneticForce);
    // Only the first eligible magnet is handled in a step; it need not be the nearest.
    return;
  }
}

void MagneticConnector::SnapTo(MagneticConnector& other) {
  engine::Rigidbody* body = parentRb.get();
  // Repeats the state checks because SnapTo is public and can be called without the search.
  if (isConnected || !canConnect || !other.canConnect || !body) return;
  engine::Transform* moved = body->transform();
  // Shifts the whole body by the gap between the magnets, so they coincide; rotation is left
  // alone. With the body at x = 0, its magnet at 1 and the other at 1.4, the body moves to 0.4.
  moved->setPosition(moved->position() + (other.transform()->position() - transform()->position()));

  // The submarine carries the other body, whichever of the two magnets snapped.
  engine::Rigidbody* otherBody = other.parentRb.get();
  // Stays null when neither body is the submarine: the magnets then count as connected, but no
  // follower carries either body.
  SimulateParentFollow* follow = nullptr;
  if (isSubmarine(body) && otherBody) {
    follow = otherBody->gameObject()->addComponent<SimulateParentFollow>();
    follow->targetParent = transform();
  } else if (isSubmarine(otherBody)) {
    follow = body->gameObject()->addComponent<SimulateParentFollow>();
    follow->targetParent = other.transform();
  }
  // Both sides hold the same follower, so Detach can be called on either magnet and still remove
  // it.
  carried_ = other.carried_ = follow;

  isConnected = other.isConnected = true;
  connectedTarget = &other;
  other.connectedTarget = this;
  engine::Log::info("磁吸连接成功！");
}

// Works on the pair: one call on either side frees both. The partner is held in a local pointer
// because connectedTarget is cleared before the last line uses it.
void MagneticConnector::Detach() {
  MagneticConnector* other = connectedTarget.get();
  if (!isConnected || !other) return;
  if (SimulateParentFollow* follow = carried_.get()) engine::destroy(follow);
  carried_ = other->carried_ = {};
  // Each magnet runs its own routine with its own disconnectCooldown, so the two may become free
  // at different times; they can rejoin once the later one ends.
  engine::startRoutine(this, CooldownRoutine());
  engine::startRoutine(other, other->CooldownRoutine());
  connectedTarget = other->connectedTarget = {};
  isConnected = other->isConnected = false;
}

engine::Routine MagneticConnector::CooldownRoutine() {
  canConnect = false;
  engine::Log::info(bodyName() + " 进入冷却期：" + IUtils::floatToString(disconnectCooldown) + " 秒");
  // canConnect stays false across this wait, which keeps two magnets still within snapping range
  // from joining again at once.
  co_await engine::seconds(disconnectCooldown);
  canConnect = true;
  engine::Log::info(bodyName() + " 冷却结束，允许重新连接");
}

std::string MagneticConnector::bodyName() const {
  const engine::Rigidbody* body = parentRb.get();
  // Falls back to the magnet's own object name when there is no body.
  return body ? body->gameObject()->name() : gameObject()->name();
}

}  // namespace game
