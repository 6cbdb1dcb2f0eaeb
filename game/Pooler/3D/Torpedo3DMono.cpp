// The 3D torpedo's run, contacts and removal.
#include "game/Pooler/3D/Torpedo3DMono.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/3D/WeaponEffects.h"
#include "game/Pooler/Gui/Icon3D.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

namespace {

float random01() { return SeaRun::current().random->value(); }

}  // namespace

Torpedo3DMono* Torpedo3DMono::fire(glm::vec3 position, float speed, float angle, float target, bool isEnemy,
                                   float deep) {
  Torpedo3DMono* torpedo = makeWeapon<Torpedo3DMono>(kTemplate);
  if (torpedo) torpedo->initTorpedo(position, speed, angle, target, isEnemy, deep);
  return torpedo;
}

// Adds a heading and depth to the shorter overload. A torpedo launched through that one alone does
// not start steering, and its targetDeep stays at the default 0.
void Torpedo3DMono::initTorpedo(glm::vec3 position, float speed, float angle, float target, bool isEnemy,
                                float deep) {
  targetAngle = target;
  targetDeep = deep;
  initTorpedo(position, speed, angle, isEnemy);
  engine::startRoutine(this, steerLater());
}

void Torpedo3DMono::initTorpedo(glm::vec3 position, float speed, float angle, bool isEnemy) {
  transform()->setPosition(position);
  startPosY = position.y;
  setAngle(angle);
  // Only stored here; start turns it into velocity, so the launch has to be set up before start
  // runs.
  startSpeed = speed;
  engine::startRoutine(this, armLater());
  m_isEnemy = isEnemy;
  if (Icon3D* icon = gameObject()->getComponent<Icon3D>()) {
    icon->setIconColor(isEnemy ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1));
    icon->setIconTag(isEnemy ? 3 : 1);
  }
}

// Angles carry an offset of 90: an angle of 90 is a local yaw of 0, along +Z. fixedUpdate takes
// the same 90 off targetAngle.
void Torpedo3DMono::setAngle(float angle) { transform()->setLocalEulerAngles({0, angle - 90, 0}); }

engine::Routine Torpedo3DMono::armLater() {
  co_await engine::seconds(kArmDelay);
  if (engine::CapsuleCollider* c = capsuleCollider.get()) c->setEnabled(true);
  m_isActivity = true;
}

engine::Routine Torpedo3DMono::steerLater() {
  co_await engine::seconds(kSteerDelay);
  isSteering = true;
}

void Torpedo3DMono::awake() {
  rigidbody = gameObject()->getComponent<engine::Rigidbody>();
  capsuleCollider = gameObject()->getComponentInChildren<engine::CapsuleCollider>(true);
  // Off until armed, from the first physics step on.
  if (engine::CapsuleCollider* c = capsuleCollider.get()) c->setEnabled(false);
}

void Torpedo3DMono::start() {
  if (engine::Rigidbody* body = rigidbody.get()) body->setVelocity(transform()->forward() * startSpeed);
  // The player's latest torpedo becomes the one SubCamera::setFollow rides.
  if (!m_isEnemy) SubCamera::run().lastWeaponTransform = transform();
}

void Torpedo3DMono::fixedUpdate() {
  // A stopped world also halts ageing and removal, not just thrust and steering.
  if (World::stopUpdata) return;
  engine::Transform* t = transform();
  const float dt = engine::Time::fixedDeltaTime();
  // Closes 0.2 % of the gap to 50 each step: 0.1 after the first, about 9 after a hundred.
  force += (kMaxForce - force) * 0.002f;
  glm::vec3 p = t->position();
  if (engine::Rigidbody* body = rigidbody.get()) {
    if (p.y < kThrustBelow) body->addForce(t->forward() * force);
    // A small lift, given until the torpedo is 0.1 above its launch height.
    if (p.y - startPosY < 0.1f) body->addForce({0, 2, 0});
  }
  if (isSteering) {
    const glm::vec3 e = t->eulerAngles();
    const float turn = IUtils::angleRoundIn180(targetAngle - 90 - e.y);
    // Turns by the fraction dt of what is left, so the turn slows as it nears the heading: 10
    // degrees at a step of 0.02 s gives 0.2.
    t->setEulerAngles({e.x, e.y + turn * std::clamp(dt, 0.0f, 1.0f), e.z});
  }
  // Within 0.1 of the target the height is left alone. Outside it, half of dt is the fraction
  // covered: 4 units away at 0.02 s moves 0.04.
  if (std::fabs(targetDeep - p.y) > 0.1f) {
    // The height is set, not pushed: what the lift and a blast left of vertical speed goes, or
    // the lift would hold the torpedo half a unit above its height, and one aimed at the sea
    // line above the thrust line.
    p.y += (targetDeep - p.y) * std::clamp(dt * 0.5f, 0.0f, 1.0f);
    t->setPosition(p);
    if (engine::Rigidbody* body = rigidbody.get()) {
      glm::vec3 v = body->velocity();
      v.y = 0;
      body->setVelocity(v);
    }
  }
  // Comes last because clear destroys the object. A blast set off by a contact is picked up here.
  if (isNeedRelease()) clear();
}

// Call it once per physics step: each call adds a step to lifeTime, so an extra one would shorten
// the torpedo's life.
bool Torpedo3DMono::isNeedRelease() {
  lifeTime += engine::Time::fixedDeltaTime();
  return lifeTime > torpedoMaxLifeTime || m_isBoom;
}

void Torpedo3DMono::clear() {
  // Must come before destroy, while the transform still exists for those told about the loss.
  weaponGone(transform());
  engine::destroy(gameObject());
}

void Torpedo3DMono::explosion() {
  const glm::vec3 p = transform()->position();
  showWeaponEffect(p.y < -2 ? explosion1 : explosion2, p);
  m_isBoom = true;
}

void Torpedo3DMono::onCollisionEnter(const engine::Collision& c) {
  onContact(c.tag, c.gameObject.get(), c.rigidbody.get());
}

// A contact ignored before arming may still be touching when the torpedo arms. No new enter event
// comes then, so the stay event tries it again.
void Torpedo3DMono::onCollisionStay(const engine::Collision& c) {
  onContact(c.tag, c.gameObject.get(), c.rigidbody.get());
}

void Torpedo3DMono::onContact(const std::string& tag, engine::GameObject* other,
                              engine::Rigidbody* otherBody) {
  if (!m_isActivity) {
    if (m_isEnemy && tag == "other ship") return;
    if (!m_isEnemy && tag != "other ship") return;
  }
  // Several contacts can arrive before the next fixedUpdate removes the torpedo; this lets only
  // the first do damage.
  if (m_isBoom) return;
  explosion();
  const glm::vec3 p = transform()->position();
  if (tag == "self ship") {
    // The cast drops fractions: a random value of 0.25 gives 1250.
    MainSubmarine::destroySelfShip(static_cast<float>(static_cast<int>(1000 + 1000 * random01())),
                                   p.y < -30 ? 0 : 2);
  } else if (tag == "other ship" && other) {
    // The contact may be with a child of the boat, so the component is looked up through the
    // parents. A random value of 0.25 deals 65.
    if (AISubMono* boat = other->getComponentInParent<AISubMono>())
      boat->onBehit(static_cast<int>(40 + 100 * random01()));
  }
  // The push does not depend on the tag, so whatever has a rigidbody gets it.
  if (otherBody) otherBody->addExplosionForce(10000, p, 3);
}

}  // namespace game
