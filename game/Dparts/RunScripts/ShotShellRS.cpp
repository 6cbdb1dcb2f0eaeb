// Turret pairing, impact prediction, aim assist and firing.
#include "game/Dparts/RunScripts/ShotShellRS.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <typeinfo>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/Blocks/Machines/Weapons/TurretCore.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/RotationRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/DepthCharge3DMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/Shell.h"
#include "game/Pooler/3D/ShellTargetPlane.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/3D/WeaponEffects.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerServices.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

namespace {

// Runs a turret from pairing to shot. start subscribes to the panel and the fire button, claims a
// core and derives the launch speed that prediction, aim assist and shells share. update then
// shows the impact point for the main selected turret and, with the assist on, passes the core's
// predictor value to the joint. A fire press goes through the core, which may refuse it, before
// shells are made at the muzzles. The assist switch and received angles are shared by the turrets
// of a run, while the thrower changes only the virtual steps.
void changeFireWeapon(int weapon) {
  if (PoolerServices* s = SeaRun::current().services.get()) s->changeFireWeapon(weapon);
}

}  // namespace

float ShotShellRS::shotSpeedFor(float size, float rate) {
  // With rate 2, a size of 7 gives 14, a size of 20 is capped from 40 to 30, and a size of 0 is
  // raised to 1.
  return std::clamp(size * rate, kMinShotSpeed, kMaxShotSpeed);
}

// Outside play this returns before started_ is set, which keeps update idle and makes onDestroy
// skip the unsubscribing.
void ShotShellRS::start() {
  if (!inPlay()) return;
  started_ = true;
  if (PartPanel* panel = PartPanel::instance) {
    selectedSub_ = panel->OnSelected.add([this] { onSelected(); });
    cancelSub_ = panel->OnCancelButtonClick.add([this] { onCancelButtonClick(); });
    hitOtherSub_ = panel->OnCancelByHitOther.add([this] { onCancelButtonClick(); });
    custom2Sub_ = panel->OnCustom2ButtonClick.add([this] { onCustom2ButtonClick(); });
  }
  if (PoolerUI* ui = PoolerUI::instance)
    fireSub_ = ui->OnFireButtonClick.addListener([this] { onFireButtonClick(); });
  if (auto* a = gameObject()->getComponent<engine::AudioSource>()) fireAudioSource = a;
  if (auto* s = gameObject()->getComponent<SelectorRS>()) selectorRS = s;
  if (auto* r = gameObject()->getComponent<RotationRS>()) rotationRS = r;
  initTurret();
  // Without a free core the turret still predicts its impact point, but it cannot fire or receive
  // assist angles.
  if (TurretCore* core = getTurretCore()) {
    core->setReadyingTime(readyingTime);
    core->setFireShellCount(static_cast<int>(FirePoints.size()));
  }
  const SelectorRS* s = selectorRS.get();
  // Without a selector the size is 0 and the speed becomes the minimum of 1. v02 is therefore at
  // least 1 and can be divided by later.
  shotSpeed = shotSpeedFor(s ? s->getBoundSize() : 0.0f, shotSpeedRate);
  g = 1;
  v02 = shotSpeed * shotSpeed;
  ShotShellRSRun& shared = run();
  // These values are shared, so each turret that starts resets them for the others as well, and
  // the assist begins switched off.
  shared.assistAimPitchAngle = shared.receivePredictorData = shared.receivePitchAngle =
      shared.receiveRotateAngle = 0;
  shared.isOpenAssistAim = false;
  // The mounting angle is taken once, before any aiming, and sendAimAngleToRotationRs measures the
  // base angle against it.
  startEulrAngle = transform()->localEulerAngles();
}

// The callbacks capture this, so they must be removed before the object goes, or the panel would
// call into a destroyed turret.
void ShotShellRS::onDestroy() {
  if (!started_) return;
  if (PartPanel* panel = PartPanel::instance) {
    panel->OnSelected.remove(selectedSub_);
    panel->OnCancelButtonClick.remove(cancelSub_);
    panel->OnCancelByHitOther.remove(hitOtherSub_);
    panel->OnCustom2ButtonClick.remove(custom2Sub_);
  }
  if (PoolerUI* ui = PoolerUI::instance) ui->OnFireButtonClick.removeListener(fireSub_);
  if (SubCamera* camera = SubCamera::instance.get()) camera->onFollowTransformDestory(transform());
}

// Compares the exact type. A thrower core is also a TurretCore, so a test that accepted derived
// classes would let a gun claim it.
bool ShotShellRS::isSameShooter(const TurretCore& core) const { return typeid(core) == typeid(TurretCore); }

TurretCore* ShotShellRS::getTurretCore() {
  const std::optional<IPoint> c = get2DMapCoor();
  if (!c) return nullptr;
  for (const std::weak_ptr<TurretCore>& cell : TurretCore::cores) {
    // The list holds weak pointers, so cells that no longer exist fail to lock and are skipped.
    std::shared_ptr<TurretCore> core = cell.lock();
    if (!core || core->isAttachRS || !isSameShooter(*core)) continue;
    // The bound admits any two cells of the map: in effect the first free cell of the kind.
    if (c->getStraightDistance(core->getCoor()) >= 99999) continue;
    // Marks the core as taken, so the next turret's search passes over it and no two turrets share
    // one.
    core->isAttachRS = true;
    gameObject()->setName("TurretCore_attach");
    turretCore = core;
    return core.get();
  }
  return nullptr;
}

bool ShotShellRS::aboveWater() const {
  const glm::vec3 at = transform()->position();
  return Buoyancy::getWaterHeight(at) < at.y;
}

void ShotShellRS::update() {
  if (!started_) return;
  const SelectorRS* s = selectorRS.get();
  const bool above = aboveWater();
  if (s && s->isMainSelecting) {
    if (above) {
      ShellTargetPlane::show(true);
      calculateTarget();
    } else {
      ShellTargetPlane::show(false);
    }
    // Computed below water too; only the plane and the assist need the turret above the surface.
    calculateAimData();
  }
  if (run().isOpenAssistAim && above) AimAssist();
}

void ShotShellRS::calculateTarget() {
  if (FirePoints.empty() || !FirePoints.front()) return;
  const engine::Transform& muzzle = *FirePoints.front();
  startPosition = muzzle.position();
  const glm::vec3 f = muzzle.forward();
  const glm::vec3 flat(f.x, 0, f.z);
  // A muzzle pointing straight up or down has no horizontal part. The rotation then stays identity
  // and theta becomes 0, which puts the target at the muzzle and avoids a division by zero.
  const float lengths = glm::length(f) * glm::length(flat);
  convertQ = glm::length(flat) > 0 ? glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0))
                                   : glm::quat(1, 0, 0, 0);
  // The angle between the barrel and the horizontal. Rounding can push the cosine just past 1,
  // where acos gives NaN, hence the clamp.
  const float theta =
      lengths < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(f, flat) / lengths, -1.0f, 1.0f)));
  radian = glm::radians(theta);
  // The range of a drag-free throw that lands at launch height. At speed 10, v02 is 100, so 15
  // degrees reaches 50 and 45 degrees reaches 100; at the top speed of 30 the limit is 900.
  S = v02 * std::sin(2 * radian) / g;
  targetPosition = startPosition + convertQ * glm::vec3(0, 0, S);
  ShellTargetPlane::setPosition(targetPosition);
}

void ShotShellRS::calculateAimData() {
  const float d = SeaRun::current().ai.nearestAiDistance;
  const float x = d * g / v02;
  // The range formula solved for the angle, taking the flatter of the two arcs. At speed 10 and
  // distance 50, x is 0.5, asin gives 30 degrees and the pitch is 15. A target at or beyond the
  // full range gives 0, as asin has no result above 1.
  run().assistAimPitchAngle = (d > 1000 || x >= 1) ? 0.0f : glm::degrees(std::asin(x)) / 2;
}

void ShotShellRS::AimAssist() {
  const SelectorRS* s = selectorRS.get();
  std::shared_ptr<TurretCore> core = turretCore.lock();
  if (!s || !s->isMainSelecting || !core) return;
  ShotShellRSRun& shared = run();
  // One number carries both angles, with the pitch in the last two digits. 27015 gives a pitch of
  // 15 and a rotation of 270.15, so a pitch has to stay below 100.
  const int p = static_cast<int>(core->getPredictorData());
  shared.receivePredictorData = static_cast<float>(p);
  shared.receivePitchAngle = static_cast<float>(p % 100);
  shared.receiveRotateAngle = static_cast<float>(p) / 100.0f;
  if (s->isSelecting) sendAimAngleToRotationRs();
}

void ShotShellRS::sendAimAngleToRotationRs() {
  RotationRS* joint = rotationRS.get();
  if (!joint) return;
  const ShotShellRSRun& shared = run();
  const float a = IUtils::angleRoundIn180(shared.receivePitchAngle);
  // The mount's own yaw is taken out relative to 270. With a rotation of 270.15, a correction of
  // 0.5 and a mount at 270, the sum is 270.65 before wrapping.
  const float b =
      IUtils::angleRoundIn180(shared.receiveRotateAngle + rotateCorrectionFactor - (startEulrAngle.y - 270));
  // Zero means no value received, so that piece of the joint keeps its angle. The head turns the
  // opposite way to the pitch: 15 is sent as -14.99.
  if (shared.receivePitchAngle != 0) joint->setHeadAngle(IUtils::angleRoundIn180(-(a - 0.01f)));
  if (shared.receiveRotateAngle != 0) joint->setBaseAngle(IUtils::angleRoundIn180(b));
}

void ShotShellRS::onSelected() {
  const SelectorRS* s = selectorRS.get();
  if (!s || !s->isMainSelecting) return;
  changeFireWeapon(fireIcon);
  ShellTargetPlane::show(true);
  // The label names what a press will do, so it reads "Manual" while the assist is on.
  if (PartPanel* panel = PartPanel::instance)
    panel->setCustom2ButtonText(ILang::get(run().isOpenAssistAim ? "Manual" : "Automatic", "menu"));
}

void ShotShellRS::onCancelButtonClick() {
  const SelectorRS* s = selectorRS.get();
  if (!s || !s->isMainSelecting) return;
  changeFireWeapon(0);
  ShellTargetPlane::show(false);
}

void ShotShellRS::onCustom2ButtonClick() {
  const SelectorRS* s = selectorRS.get();
  if (!s || !s->isSelecting) return;
  ShotShellRSRun& shared = run();
  // Every selected turret hears the press; only the first of them flips the shared switch.
  const int frame = engine::Time::frameCount();
  if (shared.lastAssistToggleFrame != frame) {
    shared.lastAssistToggleFrame = frame;
    shared.isOpenAssistAim = !shared.isOpenAssistAim;
  }
  if (PartPanel* panel = PartPanel::instance)
    panel->setCustom2ButtonText(ILang::get(shared.isOpenAssistAim ? "Manual" : "Automatic", "menu"));
}

void ShotShellRS::onFireButtonClick() {
  const SelectorRS* s = selectorRS.get();
  if (!s || !s->isSelecting) return;
  const Pooler* pooler = Pooler::instance.get();
  if (!pooler || pooler->fireWeapon <= 0 || !aboveWater()) return;
  std::shared_ptr<TurretCore> core = turretCore.lock();
  // The core is asked last, so a press refused by the checks above never reaches it.
  if (!core || !core->fire()) return;
  // Must come before fire: the thrower copies the depth set on its core here and gives it to the
  // charges made next.
  placementParameters(*core);
  fire();
  if (engine::AudioSource* a = fireAudioSource.get()) a->play();
}

// Every live muzzle launches a projectile, but the effect appears once, at the first live one.
void ShotShellRS::fire() {
  engine::Transform* first = nullptr;
  for (const auto& point : FirePoints)
    if (engine::Transform* muzzle = point.get()) {
      instantiateShellMethod(*muzzle);
      if (!first) first = muzzle;
    }
  if (!first || fireEffect.empty()) return;
  const glm::vec3 at = first->position();
  const glm::vec3 direction = first->forward();
  engine::GameObject* effect = showWeaponEffect(fireEffect, at);
  if (!effect) return;
  if (auto* body = effect->getComponent<engine::Rigidbody>()) {
    const MainSubmarine* sub = MainSubmarine::instance.get();
    // The effect drifts with the submarine. At speed 10 it gets 10 x 0.2 + 1 = 3 along the barrel
    // and 1 upwards, plus the hull's own velocity.
    body->setVelocity(direction * (MainSubmarine::run().speed * 0.2f + 1) + glm::vec3(0, 1, 0) +
                      (sub ? sub->velocity() : glm::vec3(0.0f)));
  }
}

void ShotShellRS::instantiateShellMethod(engine::Transform& firePoint) {
  if (Shell* made = makeWeapon<Shell>(shell.c_str())) made->initialized(firePoint, shotSpeed, power);
}

void ShotShellRS::clear() {
  if (SubCamera* camera = SubCamera::instance.get()) camera->onFollowTransformDestory(transform());
  engine::destroy(gameObject());
}

bool DepthChargeThrowerRS::isSameShooter(const TurretCore& core) const {
  return typeid(core) == typeid(DepthChargeThrowerCore);
}

void DepthChargeThrowerRS::placementParameters(TurretCore& core) {
  // Read at each shot, so a changed setting applies from the next charge on.
  activityDeep = static_cast<float>(core.getCurrentSettingValue());
}

void DepthChargeThrowerRS::instantiateShellMethod(engine::Transform& firePoint) {
  if (auto* charge = makeWeapon<DepthCharge3DMono>(shell.c_str()))
    charge->initDepthChargeByComputationalSimulation(firePoint, shotSpeed, activityDeep, false);
}

}  // namespace game
