// The depth charge's flight, sinking, blast and removal.
#include "game/Pooler/3D/DepthCharge3DMono.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Gui/Icon3D.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

namespace {

constexpr float kBlastPerUnit = 5000, kBlastRadius = 5;

}  // namespace

DepthCharge3DMono* DepthCharge3DMono::fire(glm::vec3 position, glm::vec3 velocity, float deep, bool isEnemy) {
  DepthCharge3DMono* charge = makeWeapon<DepthCharge3DMono>(kTemplate);
  if (charge) charge->initDepthCharge(position, velocity, deep, isEnemy);
  return charge;
}

void DepthCharge3DMono::initDepthCharge(glm::vec3 position, glm::vec3 velocity, float deep, bool isEnemy) {
  transform()->setPosition(position);
  // Only stored here; start puts it on the body, so this must run before start.
  startVelocity = velocity;
  activityDeep = deep;
  m_isEnemy = isEnemy;
  isPhysicalRun = true;
  if (Icon3D* icon = gameObject()->getComponent<Icon3D>()) {
    icon->setIconColor(isEnemy ? iconColor : glm::vec4(0, 1, 0, 1));
    icon->setIconTag(isEnemy ? 3 : 1);
  }
  // The collider stays off from awake until this delay ends. The blast at depth does not wait for
  // it.
  engine::startRoutine(this, armLater());
}

void DepthCharge3DMono::initDepthChargeByComputationalSimulation(const engine::Transform& startPoint,
                                                                 float speed, float deep, bool isEnemy) {
  arc.setUp(startPoint, speed);
  transform()->setPosition(arc.startPosition);
  transform()->setEulerAngles(arc.startEulrAngle);
  activityDeep = deep;
  m_isEnemy = isEnemy;
  isPhysicalRun = false;
  // start writes this to the body in either case, so zero keeps the body from drifting while the
  // arc sets the pose.
  startVelocity = glm::vec3(0.0f);
}

engine::Routine DepthCharge3DMono::armLater() {
  co_await engine::seconds(kArmDelay);
  if (engine::BoxCollider* c = boxCollider.get()) c->setEnabled(true);
  m_isActivity = true;
}

void DepthCharge3DMono::awake() {
  rigidbody = gameObject()->getComponent<engine::Rigidbody>();
  boxCollider = gameObject()->getComponentInChildren<engine::BoxCollider>(true);
  if (engine::BoxCollider* c = boxCollider.get()) c->setEnabled(false);
}

void DepthCharge3DMono::start() {
  arc.g = 1;
  if (engine::Rigidbody* body = rigidbody.get()) body->setVelocity(startVelocity);
  if (!m_isEnemy) SubCamera::run().lastWeaponTransform = transform();
}

void DepthCharge3DMono::fixedUpdate() {
  if (World::stopUpdata) return;
  engine::Transform* t = transform();
  engine::Rigidbody* body = rigidbody.get();
  const glm::vec3 p = t->position();
  // Touching water ends the arc: the switch to the body comes before the arc step below, so that
  // step no longer moves the charge by pose. The extra pull also drops from 1 in the air to 0.1.
  if (Buoyancy::getWaterHeight(p) > p.y) {
    if (body) body->addForce({0, -0.1f, 0});
    isPhysicalRun = true;
    if (!isHitWater) {
      isHitWater = true;
      showWeaponEffect(hitWaterExp, p);
    }
  } else if (isPhysicalRun) {
    if (body) body->addForce({0, -1, 0});
  }
  if (!isPhysicalRun) {
    const ComputedArc::Pose pose = arc.step();
    t->setPosition(pose.position);
    t->setLocalEulerAngles(pose.localEulerAngles);
  }
  // Comes before the blast test, so a charge that explodes in one step is removed at the start of
  // the next release check, one step later.
  if (isNeedRelease()) return clear();
  // Heights are ten metres per unit: with activityDeep 50 the charge goes off once y is below -5.
  if (!m_isBoom && 10 * t->position().y < -activityDeep) {
    if (m_isEnemy)
      hitPlayer();
    else
      hitAi();
    // Must follow the hit, because hitPlayer sets isAttack and explosion picks the effect by it.
    // hitAi leaves it alone, so a charge against boats shows explosion2.
    explosion();
  }
}

bool DepthCharge3DMono::isNeedRelease() {
  // The test also advances the clock, so it has to be called exactly once per physics step or the
  // lifetime runs at the wrong speed.
  lifeTime += engine::Time::fixedDeltaTime();
  return lifeTime > depthChargeMaxLifeTime || m_isBoom;
}

void DepthCharge3DMono::clear() {
  weaponGone(transform());
  engine::destroy(gameObject());
}

void DepthCharge3DMono::explosion() {
  showWeaponEffect(isAttack ? explosion1 : explosion2, transform()->position());
  m_isBoom = true;
}

void DepthCharge3DMono::hitPlayer() {
  MainSubmarine* sub = MainSubmarine::instance.get();
  if (!sub) return;
  const glm::vec3 self = transform()->position();
  const glm::vec3 at = sub->transform()->position();
  const float d = glm::distance(at, self);
  if (!(explosionRange > d)) return;
  // At distance 5 and range 20 the ratio is 15 x 70 + 1000 = 2050; at the very edge it falls to
  // about 1000, never to 0.
  MainSubmarine::destroySelfShip(static_cast<float>(static_cast<int>((explosionRange - d) * 70 + 1000)),
                                 at.y < self.y ? 1 : 2);
  if (engine::Rigidbody* body = MainSubmarine::rigidbody())
    body->addExplosionForce((explosionRange - d) * kBlastPerUnit, self, kBlastRadius);
  isAttack = true;
}

void DepthCharge3DMono::hitAi() {
  const glm::vec3 self = transform()->position();
  const std::vector<engine::Handle<AISubMono>> boats = AISubMono::run().aiList;  // boats may sink meanwhile
  for (const engine::Handle<AISubMono>& h : boats) {
    AISubMono* boat = h.get();
    if (!boat) continue;
    const float d = glm::distance(boat->transform()->position(), self);
    if (!(d < explosionRange)) continue;
    // A surface boat loses 10 of the 20. A submerged one takes 40 to 140, so a draw of 0.5 (90)
    // leaves a fresh boat afloat and 0.75 (115) sinks it at once.
    boat->onBehit(boat->isShip ? 20 : static_cast<int>(40 + 100 * SeaRun::current().random->value()));
    // The push comes after the damage and still reaches a boat that has just sunk, since sinking
    // keeps its object and body.
    if (engine::Rigidbody* body = boat->rigidbody.get())
      body->addExplosionForce((explosionRange - d) * kBlastPerUnit, self, kBlastRadius);
  }
}

}  // namespace game
