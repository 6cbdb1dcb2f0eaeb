// The submarine body's physics step (centre of mass, thrust, mass, steering, depth, drag),
// depth music, hits mapped onto the 2D hull and the torpedo hand-off.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <random>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/Machines/Drive/Propeller.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubInstruments.h"
#include "game/Pooler/3D/Torpedo3DMono.h"
#include "game/Pooler/HsvColor.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

namespace {

constexpr const char* kBgms[] = {"sounds/sonar", "sounds/deep1", "sounds/deep2", "sounds/deep3"};
constexpr const char* kTorpedoFire = "sounds/torpedo_launch";
constexpr float kMinBodyMass = 100.0f;

// The generator is seeded once, at the first call, and shared by the calls in this file; it is
// separate from the run's own random source.
float random01() {
  static std::mt19937 rng{std::random_device{}()};
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
}

}  // namespace

engine::Rigidbody* MainSubmarine::rigidbody() {
  MainSubmarine* sub = instance.get();
  return sub ? sub->gameObject()->getComponent<engine::Rigidbody>() : nullptr;
}

void MainSubmarine::removeForceBlock(ForceBlocks& list, const Block& block) {
  // Blocks that no longer exist are swept out along with the given one.
  std::erase_if(list, [&](const std::weak_ptr<Block>& w) {
    auto b = w.lock();
    return !b || b.get() == &block;
  });
}

void MainSubmarine::setForce() {
  MainSubmarineRun& r = run();
  float sum = 0;
  for (const auto& w : r.forwardForceBlocks)
    if (auto b = w.lock(); b && !b->isNeedDelete()) {
      const float f = b->getForce();
      // Reverse thrust counts at 70%: forces of 10 and -10 sum to 3. Blocks marked for deletion
      // add nothing.
      sum += f < 0 ? f * 0.7f : f;
    }
  r.forwardForce = sum;
}

void MainSubmarine::setSideForce() {
  MainSubmarineRun& r = run();
  float sum = 0;
  for (const auto& w : r.sideForceBlocks)
    if (auto b = w.lock(); b && !b->isNeedDelete()) sum += b->getSideForce();
  // Unlike the forward sum, this one is scaled: a sum of 2 at the default ratio gives 60.
  r.sideForce = sum * forceRatio;
}

glm::vec3 MainSubmarine::GetWeightCenter(const engine::Transform& forceArrow, glm::vec3 point) {
  const glm::vec3 origin = forceArrow.position();
  const glm::vec3 axis = forceArrow.up();
  const float len2 = glm::dot(axis, axis);
  if (len2 <= 0.0f) return point;
  // Dividing by the squared length lets the axis have a length other than 1. From the origin with
  // axis (0, 2, 0), the point (3, 4, 0) gives 8 / 4 = 2 and so (0, 4, 0).
  return origin + axis * (glm::dot(point - origin, axis) / len2);
}

void MainSubmarine::updateWeightCenter() {
  engine::Transform* t = transform();
  MainSubmarineRun& r = run();
  // The thrust line is in world space, so the bounds' centre is taken there and the result is
  // turned back into body space for the rigidbody.
  const glm::vec3 c = t->transformPoint(r.bounds.center);
  glm::vec3 w = c;
  // Without a thrust line (no propeller parts) the centre of mass stays at the bounds' centre.
  if (AssemblerForceArrow* arrow = AssemblerForceArrow::instance.get())
    if (arrow->placeAtPropellers()) w = GetWeightCenter(*arrow->transform(), c);
  r.weightCenter = t->inverseTransformPoint(w);
  if (!weightCenterObj.get())
    if (engine::Transform* m = t->find("Weight Center")) weightCenterObj = m->gameObject();
  if (engine::GameObject* marker = weightCenterObj.get()) marker->transform()->setPosition(w);
  if (engine::Rigidbody* body = gameObject()->getComponent<engine::Rigidbody>())
    body->setCenterOfMass(r.weightCenter);
}

// The engine's tick on this body advances the whole run; physicsStep() holds the body's own share.
void MainSubmarine::fixedUpdate() { SeaRun::current().fixedUpdate(); }

void MainSubmarine::physicsStep() {
  engine::Rigidbody* body = gameObject()->getComponent<engine::Rigidbody>();
  if (!body) return;
  engine::Transform* t = transform();

  // These three come first: they fill the run's centre of mass, forwardForce and sideForce, and
  // the last two are used further down.
  updateWeightCenter();
  setForce();
  setSideForce();

  MainSubmarineRun& r = run();
  const PoolerRun& hull = Pooler::run();
  // Tests the hull's real mass, before the minimum below hides a zero from the rigidbody.
  if (hull.mass == 0) r.forwardForce = 0;
  const glm::vec3 v = body->velocity();
  r.speed = glm::length(v);
  // The bow points along -right. Below a speed of 0.1 the boat counts as going forward, so
  // drifting at rest does not flip the sign.
  r.forward = r.speed < 0.1f || glm::dot(v, -t->right()) > 0 ? 1 : -1;
  r.verticalSpeed = v.y;
  body->setMass(std::max(hull.mass, kMinBodyMass));
  const glm::vec3 pos = t->position();
  // One world unit is ten game metres: a height of -3 becomes coor.y -30 and, through setCoor(), a
  // depth of 30.
  setCoor(pos.x * 10, pos.y * 10, pos.z * 10);
  if (SubInstruments* hud = SubInstruments::instance) {
    hud->setSpeed(r.speed);
    hud->setLocation({pos.x, pos.z});
  }

  setAngle(t->eulerAngles().y, false);
  if (const PoolerUI* ui = PoolerUI::instance; ui && ui->Camera2DWorld) {
    const bool turn = World::activeCamera >= 2 || ui->is2DRotateOn();
    // The 2D view is turned against the hull's roll angle when it should turn, and is set straight
    // otherwise.
    ui->Camera2DWorld->transform()->setLocalEulerAngles({0, 0, turn ? -t->localEulerAngles().z : 0.0f});
  }
  // Pitch is 0 when level and 1 with the bow straight up; inversion is 1 upright and -1 upside
  // down.
  r.pitch = glm::dot(t->right(), glm::vec3(0, -1, 0));
  r.inversion = glm::dot(t->up(), glm::vec3(0, 1, 0));
  if (r.sideForce != 0) {
    // The axes are the hull's own, given in world space. As the bow lies along the x axis,
    // pitching turns about forward() and rolling about right().
    body->addTorque(t->up() * (2 * r.sideForce * r.rudderTorque));
    body->addTorque(t->forward() * (2 * r.sideForce * r.pitchTorque));
    body->addTorque(t->right() * (2 * r.sideForce * r.rollTorque));
  }

  if (SubInstruments* hud = SubInstruments::instance) hud->setDepth(r.deep, r.verticalSpeed);
  r.seaLevel = Buoyancy::getWaterHeight(pos);
  r.maxDeep = std::max(r.maxDeep, r.deep);
  playDepthMusic();
  // Half a world unit, or five game metres, either side of the water height counts as surfaced;
  // balanceRoll() reads this flag.
  r.isRunSurface = std::fabs(pos.y - r.seaLevel) < 0.5f;
  r.lightColor = lightColorAt(pos.y);

  r.baseResistance = hull.baseDrag * 0.3f + 1;
  // Drag grows with the square of speed: a baseDrag of 10 gives a resistance of 4, and at speed 20
  // the total is 4 + 2 + 2 = 8.
  body->setDrag(r.baseResistance + 2 + r.speed * r.speed * 0.005f);
}

glm::vec4 MainSubmarine::lightColorAt(float height) {
  // Saturation rises with depth: 100 units down gives 0.33, and from 300 down it stays at 0.99.
  const float s = height > 0 ? 0.0f : std::min(-height, 300.0f) * 0.0033f;
  return hsvToRgb(0.5944f, s, 1.0f);
}

void MainSubmarine::playDepthMusic() {
  if (!GameSetting::isMusicOpen) return;
  // Looks for the source until one is found, then reuses it; without the camera the next step
  // tries again.
  if (!audioSourceBgm.get()) {
    engine::GameObject* camera = engine::Runtime::current().findObject("Main Camera");
    if (!camera) return;
    engine::AudioSource* s = camera->getComponent<engine::AudioSource>();
    audioSourceBgm = s ? s : camera->addComponent<engine::AudioSource>();
  }
  engine::AudioSource* music = audioSourceBgm.get();
  const float deep = run().deep;
  auto playIfQuiet = [&](int i) {
    // A playing clip is not cut off, so entering another depth band changes the music once the
    // source is quiet.
    if (music->isPlaying()) return;
    music->setClip(engine::AudioClips::load(kBgms[i]));
    music->play();
  };
  if (deep > 50 && deep < 1000) {
    if (!GameSetting::isCreateAi) playIfQuiet(1);
  } else if (deep > 1000 && deep < 2000) {
    playIfQuiet(2);
    // 100 of the 10000 possible numbers leave 11, so the sonar sounds in about one step in a
    // hundred.
    if (static_cast<int>(random01() * 10000) % 100 == 11)
      if (Pooler* pooler = Pooler::instance.get())
        pooler->services().playSound(engine::AudioClips::load(kBgms[0]), false);
  } else if (deep > 2000) {
    playIfQuiet(3);
  }
}

void MainSubmarine::setAngle(float angle, bool isChangeTransform) {
  // Corrects by one turn at most: -30 becomes 330 and 370 becomes 10, so the angle must lie within
  // a turn of the range.
  if (angle < 0) angle += 360;
  if (angle > 360) angle -= 360;
  if (SubInstruments* hud = SubInstruments::instance) hud->setAngle(angle);
  // Applying the heading also sets pitch and roll to zero.
  if (isChangeTransform) transform()->setLocalEulerAngles({0, angle, 0});
}

float MainSubmarine::getAngle() {
  MainSubmarine* sub = instance.get();
  return sub ? sub->transform()->eulerAngles().y : 0.0f;
}

void MainSubmarine::setCoor(float x, float y, float z) {
  coor = {x, y, z};
  run().deep = -y;
}

void MainSubmarine::setLocation(float x, float z) {
  coor = {x, coor.y, z};
  if (SubInstruments* hud = SubInstruments::instance) hud->setLocation({x, z});
  // Turns game metres back into world units; the height comes from the coor.y already stored.
  transform()->setLocalPosition(coor * 0.1f);
}

// Depth is stored as a negative height and cannot rise above 0. The transform is not moved here,
// and physicsStep() overwrites coor from it.
void MainSubmarine::setDeep(float d) { coor.y = d <= 0 ? 0.0f : -d; }

void MainSubmarine::randomLocation() {
  setAngle(random01() * 360.0f, false);
  // Each coordinate falls between -6000 and 6000 game metres, with the height at the surface.
  coor = {(2 * random01() - 1) * 6000, 0, (2 * random01() - 1) * 6000};
}

void MainSubmarine::balanceRoll() {
  if (run().isRunSurface) return;
  engine::Transform* t = transform();
  // The horizontal direction square to the hull's long axis, where forward() points when there is
  // no roll. It vanishes when that axis is vertical, and then no level exists to turn to.
  const glm::vec3 level = glm::cross(t->right(), glm::vec3(0, 1, 0));
  if (glm::dot(level, level) < 1e-10f) return;
  const glm::quat turn = glm::rotation(glm::normalize(t->forward()), glm::normalize(level));
  const glm::quat target = turn * t->localRotation();
  // At a time step of 0.02 and no pitch, a tenth of the remaining roll is removed; the rate falls
  // to zero as the bow nears vertical. The clamp keeps a long frame from overshooting.
  const float k = std::clamp(engine::Time::deltaTime() * 5 * (1 - std::fabs(run().pitch)), 0.0f, 1.0f);
  t->setLocalRotation(glm::slerp(t->localRotation(), target, k));
}

bool MainSubmarine::destroySelfShip(float damageRatio, int fireType) {
  const bool hit = destroy2DShip(damageRatio, fireType);
  if (hit)
    if (PoolerUI* ui = PoolerUI::instance) ui->showBehitLabel();
  return hit;
}

bool MainSubmarine::destroy2DShip(float damageRatio, int fireType) {
  Pooler* pooler = Pooler::instance.get();
  if (!pooler || !pooler->blocksEngine) return false;
  BlocksEngine& grid = *pooler->blocksEngine;
  const IRect r = pooler->shipRect2;
  const int w = r.with;
  const IPoint size = grid.getMapSize();
  int& attempts = run().lastDestroyAttempts;
  attempts = 0;
  for (int i = 0;; ++i) {
    ++attempts;
    // Leaves out three columns at each end: a hull from x = 10 with width 46 is hit from 13 to 52.
    const int x = static_cast<int>(random01() * static_cast<float>(w - 6) + static_cast<float>(r.x + 3));
    bool fromTop = fireType == 1;
    // Without a stated side, each attempt draws its own.
    if (fireType != 1 && fireType != 2) fromTop = static_cast<int>(random01() * 100) % 2 == 1;
    const int maxY = r.y + r.height - 1;
    Block* found = nullptr;
    if (x >= 0 && x < size.x) {
      for (int k = 0; k < r.height - 1 && !found; ++k) {
        const int y = fromTop ? maxY - k : r.y + k;
        if (y < 0 || y >= size.y) continue;
        Block* b = grid.getBlock(x, y);
        // The first solid cell met from the chosen side takes the hit, so cells behind it are
        // shielded.
        if (b && !b->isBorder() && b->getPState() == PState::solid) found = b;
      }
    }
    // Meeting a propeller or nothing solid spends the attempt, and the next one draws a new
    // column.
    if (found && !dynamic_cast<Propeller*>(found)) {
      found->addTemperature(damageRatio * 100);
      found->addPress(damageRatio * 14);
      return true;
    }
    // The limit depends on the hull's width: at 46 the search gives up when i is 23, after 24
    // attempts.
    if (static_cast<float>(i) >= static_cast<float>(w) * 0.5f) return false;
  }
}

void MainSubmarine::addTorpedp(float targetAngle, float deep) {
  MainSubmarine* sub = instance.get();
  if (!sub) return;
  const MainSubmarineRun& r = run();
  TorpedoLaunch launch;
  launch.localPosition = sub->transform()->localPosition();
  launch.startSpeed = r.speed * 2.5f + 10;
  launch.heading = getAngle();
  // A non-zero angle is relative to the heading, so 30 at heading 90 aims at 120 before rounding;
  // 0 means the run's fireAngle is used.
  launch.targetAngle = targetAngle != 0 ? IUtils::angleRoundIn180(launch.heading + targetAngle) : r.fireAngle;
  launch.deep = deep;
  Torpedo3DMono::fire(launch.localPosition, launch.startSpeed, launch.heading, launch.targetAngle,
                      launch.isEnemy, launch.deep);
  // An audio source already on the body is reused before a new one is added.
  if (!sub->audioSourceFireTorpedo.get()) {
    engine::AudioSource* s = sub->gameObject()->getComponent<engine::AudioSource>();
    sub->audioSourceFireTorpedo = s ? s : sub->gameObject()->addComponent<engine::AudioSource>();
  }
  if (engine::AudioSource* s = sub->audioSourceFireTorpedo.get()) {
    s->setClip(engine::AudioClips::load(kTorpedoFire));
    s->play();
  }
}

}  // namespace game
