// Propeller thrust at the part, its on/off switch and its place in the thrust arrow's list.
#include "game/Dparts/RunScripts/PropellerRS.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

// Turns the submarine's shared forward force into a push at each propeller's position, along with
// blade spin and bubbles. awake finds the child parts and clears the run's counts, start registers
// the propeller for the physics step and adds it to both counts, and the custom button then moves
// only the active count. Each frame update eases the visible speed, while physicsStep divides the
// thrust by the active count and stores pushForce, which GetTotalForce sums for its callers. A
// propeller woken after the submarine finished loading stays disabled and uncounted.
void PropellerRS::awake() {
  if (!backBubbleName.empty())
    if (engine::Transform* t = transform()->find(backBubbleName))
      backBubble = t->gameObject()->getComponent<engine::ParticleSystem>();
  setBubbleEmission(0);
  if (inPlay()) {
    // A part made after the submarine loaded never pushes.
    if (Pooler::run().IS_MainSubmarine_initialized_Finish) {
      madeLate_ = true;
      setEnabled(false);
      return;
    }
    // Each awake zeroes counts that start later builds up, so a propeller waking after another has
    // started would wipe that one's entry.
    run().propeller_count = run().propeller_active_count = 0;
  }
  pushForce = glm::vec3(0.0f);
  if (!propellerTransName.empty())
    if (engine::Transform* t = transform()->find(propellerTransName)) propellerTrans = t;
}

void PropellerRS::onEnable() {
  if (!madeLate_ && (inPlay() || inAssembler())) joinList(AssemblerForceArrow::propellers, this);
}

void PropellerRS::onDestroy() {
  leaveList(AssemblerForceArrow::propellers, this);
  if (inPlay())
    if (PartPanel* panel = PartPanel::instance) {
      panel->OnCustom1ButtonClick.remove(custom1Sub_);
      panel->OnCancelButtonClick.remove(cancelSub_);
    }
}

void PropellerRS::start() {
  if (!inPlay() || madeLate_) return;
  SeaRun::current().steps.propellers.emplace_back(this);
  ++run().propeller_count;
  ++run().propeller_active_count;
  if (SelectorRS* s = gameObject()->getComponent<SelectorRS>()) selectorRS = s;
  if (PartPanel* panel = PartPanel::instance) {
    custom1Sub_ = panel->OnCustom1ButtonClick.add([this] { onCustom1ButtonClick(); });
    cancelSub_ = panel->OnCancelButtonClick.add([] {});
  }
  isOpen = true;
  speed = 0;
}

void PropellerRS::onCustom1ButtonClick() {
  const SelectorRS* s = selectorRS.get();
  // The panel raises its event for every subscribed propeller, so only the selected one may react.
  if (!s || !s->isSelecting) return;
  isOpen = !isOpen;
  run().propeller_active_count += isOpen ? 1 : -1;
  if (PartPanel* panel = PartPanel::instance)
    panel->setCustom1ButtonText(ILang::get(isOpen ? "Stop" : "Open", "menu"));
}

void PropellerRS::update() {
  if (!inPlay()) return;
  force = isOpen ? MainSubmarine::run().forwardForce : 0.0f;
  // Each frame closes 2% of the gap, whatever the frame time: from 0 toward 10 the speed goes 0.2,
  // then 0.396.
  speed += (force - speed) * 0.02f;
  setBubbleEmission(speed > 0 ? speed * kBubblesPerSpeed : 0.0f);
  if (engine::Transform* blade = propellerTrans.get()) {
    // The turn multiplies on the right, so the blade spins about its own local axis, at 100
    // degrees per second per unit of speed.
    const glm::quat turn =
        glm::angleAxis(glm::radians(speed * engine::Time::deltaTime() * 100), -glm::normalize(forwardAxis));
    blade->setLocalRotation(blade->localRotation() * turn);
  }
}

void PropellerRS::setBubbleEmission(float rate) {
  if (engine::ParticleSystem* bubbles = backBubble.get()) bubbles->emissionRate = rate;
}

void PropellerRS::fixedUpdate() { SeaRun::current().fixedUpdate(); }

void PropellerRS::physicsStep() {
  if (!inPlay()) return;
  engine::Rigidbody* body = MainSubmarine::rigidbody();
  const int active = run().propeller_active_count;
  // The active count divides the thrust below, so zero must leave here, clearing the stored force
  // too.
  if (!body || Pooler::run().mass == 0 || active <= 0) {
    pushForce = glm::vec3(0.0f);
    return;
  }
  forwardDir = -getForceVector();
  // With forwardForce 10 and two active propellers, each open one gets 10 * 3 / 2 = 15, before the
  // medium and ratio factors.
  glm::vec3 v = isOpen ? forwardDir * (MainSubmarine::run().forwardForce * 3 / static_cast<float>(active))
                       : glm::vec3(0.0f);
  const glm::vec3 at = transform()->position();
  const float h = Buoyancy::getWaterHeight(at);
  // A water screw over 1 unit above the surface, or an airscrew over 1 unit below it, keeps a
  // tenth of its thrust.
  if ((!isAirscrew && at.y > h + 1) || (isAirscrew && at.y < h - 1)) v *= 0.1f;
  const MainSubmarine* sub = MainSubmarine::instance.get();
  pushForce = v * (sub ? sub->forceRatio : 30.0f);
  body->addForceAtPosition(pushForce, at);
}

glm::vec3 PropellerRS::getForceVector() const {
  return glm::normalize(transform()->transformDirection(forwardAxis));
}

glm::vec3 PropellerRS::GetTotalForce() {
  glm::vec3 sum{0.0f};
  if (AssemblerForceArrow::propellers)
    for (const auto& h : *AssemblerForceArrow::propellers)
      if (const PropellerRS* p = h.get()) sum += p->pushForce;
  return sum;
}

}  // namespace game
