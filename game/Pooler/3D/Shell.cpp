// The gun shell's arc, splash and hit.
#include "game/Pooler/3D/Shell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/SeaRun.h"

namespace game {

// Places the shell at the arc's start at once, so it is not seen elsewhere before the first step.
void Shell::initialized(const engine::Transform& startPoint, float startSpeed, float shellPower) {
  arc.setUp(startPoint, startSpeed);
  transform()->setPosition(arc.startPosition);
  transform()->setEulerAngles(arc.startEulrAngle);
  power = shellPower;
}

engine::Routine Shell::armLater() {
  // Contacts are ignored until this delay ends, which lets the shell clear the gun it starts at.
  co_await engine::seconds(kArmDelay);
  m_isActivity = true;
}

void Shell::start() {
  // Replaces any g read from a document.
  arc.g = 1;
  SubCamera::run().lastWeaponTransform = transform();
  engine::startRoutine(this, armLater());
}

void Shell::fixedUpdate() {
  const ComputedArc::Pose pose = arc.step();
  engine::Transform* t = transform();
  t->setPosition(pose.position);
  t->setLocalEulerAngles(pose.localEulerAngles);
  // A shell that has burst is destroyed one step later, after a last move along its arc.
  if (m_isBoom) {
    engine::destroy(gameObject());
    return;
  }
  // The splash does not wait for arming, and setting m_isBoom stops a later contact from bursting
  // the shell again.
  if (pose.position.y < 0) {
    showWeaponEffect(hitWaterExp, pose.position);
    m_isBoom = true;
    weaponGone(t);
  }
}

void Shell::onTriggerEnter(engine::Collider& other) {
  onContact(other.gameObject()->tag(), other.gameObject());
}

// Catches a collider the shell entered before it was armed, for which no second enter event comes.
void Shell::onTriggerStay(engine::Collider& other) {
  onContact(other.gameObject()->tag(), other.gameObject());
}

void Shell::onContact(const std::string& tag, engine::GameObject* other) {
  if (!m_isActivity || m_isBoom) return;
  const glm::vec3 p = transform()->position();
  showWeaponEffect(hitTargetExp, p);
  m_isBoom = true;
  weaponGone(transform());
  if (tag == "self ship") {
    MainSubmarine::destroySelfShip(100, p.y < -30 ? 0 : 1);
  } else if (tag == "other ship" && other) {
    // The collider may sit on a child of the boat, so the search goes up through the parents. With
    // power 10 and a draw of 0.5 the boat takes int(5 + 5) = 10.
    if (AISubMono* boat = other->getComponentInParent<AISubMono>())
      boat->onBehit(static_cast<int>(5 + power * SeaRun::current().random->value()));
  }
}

}  // namespace game
