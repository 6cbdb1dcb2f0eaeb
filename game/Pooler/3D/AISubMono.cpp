// The AI boats: creation in waves, the decision rule, weapons, damage and sinking.
#include "game/Pooler/3D/AISubMono.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/3D/AISpawn.h"
#include "game/Pooler/3D/DepthCharge3DMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/Torpedo3DMono.h"
#include "game/Pooler/Gui/Icon3D.h"
#include "game/Pooler/Gui/RadarPoint.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

namespace {

IRandomSource& random() { return *SeaRun::current().random; }

// The unsigned angle between two vectors in degrees; 0 when either is (nearly) zero.
float unsignedAngle(glm::vec3 a, glm::vec3 b) {
  // Takes one root of the product of squared lengths. Rounding can push the cosine just past 1,
  // where acos would give NaN, hence the clamp.
  const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (d < 1e-15f) return 0.0f;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)));
}

}  // namespace

void AISubMono::createAi(int count) {
  for (int i = 0; i < count; ++i) create();
}

std::optional<glm::vec3> AISubMono::randomPosition(bool isShip) {
  // Dead handles go first, because the drawn index is dereferenced below without a check.
  std::erase_if(AISpawn::aISpawns, [](const engine::Handle<AISpawn>& h) { return !h; });
  const auto& areas = AISpawn::aISpawns;
  if (areas.empty()) return std::nullopt;
  const int k = random().range(0, static_cast<int>(areas.size()) - 1);
  glm::vec3 p = areas[static_cast<size_t>(k)]->GetRandomPointInArea(random());
  if (isShip) p.y = 0;
  return p;
}

AISubMono* AISubMono::create() {
  // The mode is drawn before the area check, so a call that makes no boat still uses up one number
  // of the run's random source.
  const int mode = 1 + static_cast<int>(random().value());  // 2 only for a draw of exactly 1
  if (AISpawn::aISpawns.empty()) {
    Log::input().info("AI boats: no spawn area in the scene, no boat");
    return nullptr;
  }
  const std::string path = kTemplatePrefix + std::to_string(mode);
  engine::GameObject* made = engine::instantiate(path);
  AISubMono* boat = made ? made->getComponent<AISubMono>() : nullptr;
  if (!boat) {
    Log::input().warn("AI boats: no boat template \"" + path + "\"");
    if (made) engine::destroy(made);
    return nullptr;
  }
  // The list may have held nothing but dead handles when create tested it; randomPosition prunes
  // them and returns none, so the boat already built has to be destroyed again.
  const std::optional<glm::vec3> at = randomPosition(true);
  if (!at) {
    engine::destroy(made);
    return nullptr;
  }
  boat->initAiShip(true, mode, *at, 360.0f * random().value());
  return boat;
}

void AISubMono::initAiShip(bool ship, int modeIndex, glm::vec3 position, float angle) {
  isShip = ship;
  shipModeIndex = modeIndex;
  isWillGoUp = modeIndex < 3;
  // Only modes from 3 up get a dive depth, 200 to 400 for draws from 0 to 1; lower modes climb
  // without waiting for one.
  if (modeIndex >= 3) divingDeep = 200 + 200 * random().value();
  transform()->setLocalPosition(position);
  setAngle(angle);
}

void AISubMono::setAngle(float angle) { transform()->setLocalEulerAngles({0, angle, 0}); }

float AISubMono::getDeep() const { return -10.0f * transform()->position().y; }

glm::vec2 AISubMono::getLocation() const {
  const glm::vec3 p = transform()->position();
  return {p.x, p.z};
}

void AISubMono::start() {
  rigidbody = gameObject()->getComponent<engine::Rigidbody>();
  subStabilization = gameObject()->getComponent<SubStabilization>();
  if (isSink) return;  // sunk before it started: never counted
  counted_ = true;
  AISubMonoRun& r = run();
  ++r.AI_Count;
  r.aiList.push_back(this);
}

void AISubMono::fixedUpdate() {
  if (World::stopUpdata) return;
  treeUpdate();
  if (engine::Rigidbody* body = rigidbody.get()) body->addForce(force);
  if (!isSink) updateNearestPosition();
}

// Measures first, then decides, since the sequences below read these fields rather than the
// transforms. Without a submarine the boat stands in as its own target, so dist is 0.
void AISubMono::treeUpdate() {
  const MainSubmarine* sub = MainSubmarine::instance.get();
  const glm::vec3 self = transform()->position();
  const glm::vec3 target = sub ? sub->transform()->position() : self;
  playerPos = {target.x, 0, target.z};
  aiPos = {self.x, 0, self.z};
  dist = 10.0f * glm::length(aiPos - playerPos);
  dvector = playerPos - aiPos;
  deep = getDeep();
  dDeep = deep - MainSubmarine::run().deep;
  dangle = unsignedAngle({0, 0, 1}, dvector);
  // The first angle has no sign, so the angle to +x supplies the side. For dvector (-10, 0, 0) it
  // is 90 from +z and 180 from +x, giving -90.
  if (unsignedAngle({1, 0, 0}, dvector) > 90.0f) dangle = -dangle;
  force = glm::vec3(0.0f);
  if (isSink) {
    // A sunk boat still steps: a constant downward push replaces the thrust, a torque rolls it,
    // and steering and weapons are skipped.
    force = {0, kSinkPush, 0};
    if (engine::Rigidbody* body = rigidbody.get()) body->addTorque({kSinkRoll, 0, 0});
    return;
  }
  if (!sub) return;  // nothing to steer by
  // Must come before verticalSequence, which replaces only the y part of this force; set
  // afterwards, the thrust would wipe out the vertical push.
  force = transform()->forward() * kThrust;
  rotationSequence();
  verticalSequence();
  fireSequence();
  depthDepthChargeSequence();
}

void AISubMono::rotationSequence() {
  if (dist <= kTurnRange) return;
  // A surface boat turns faster the deeper the submarine is: at depth 100 the rate is 0.1 + 0.5 =
  // 0.6, and it tops out at 0.7 from depth 120.
  const float rate = isShip ? 0.1f + 0.005f * std::clamp(MainSubmarine::run().deep, 1.0f, 120.0f) : 0.1f;
  rotationAction(rate);
}

void AISubMono::rotationAction(float rate) {
  engine::Transform* t = transform();
  const glm::vec3 e = t->eulerAngles();
  // k is the share of the heading error closed in this step, so the turn slows as the boat lines
  // up. With a step of 0.02 s and rate 0.6 it is 0.012, about 1.1 degrees of a 90 degree error.
  const float k = std::clamp(engine::Time::fixedDeltaTime() * rate, 0.0f, 1.0f);
  t->setEulerAngles({e.x, e.y + IUtils::angleRoundIn180(dangle - e.y) * k, e.z});
}

void AISubMono::verticalSequence() {
  if (isShip) {
    if (deep > 0) setVerticalForce(10.0f * deep);
    return;
  }
  if (deep <= 0 || std::fabs(dDeep) <= 0.1f) return;
  if (dDeep > 0) {
    // dDeep above 0 means the boat is the deeper one. It climbs if it may, or once past
    // divingDeep, and otherwise keeps diving. The climb force meets its cap smoothly: 250 at depth
    // 150, 300 from depth 200 on.
    if (isWillGoUp || deep > divingDeep)
      setVerticalForce(deep < 200 ? deep + 100 : 300);
    else
      setVerticalForce(-300);
  } else if (MainSubmarine::run().deep < 900) {
    setVerticalForce(-300);
  }
}

void AISubMono::fireSequence() {
  // fireReady starts at 0, so the first shot needs 301 waiting steps. After a mode 1 surface boat
  // fires, it restarts at 160 and needs 141 more.
  if (dist < kTorpedoRange && std::fabs(dDeep) < kTorpedoDepthWindow && fireReady > kReady) {
    // The aim strays up to 10 degrees either side of the bearing; a draw of 0.5 goes straight
    // along it.
    fireTorpedp(dangle + (2 * random().value() - 1) * 10);
    fireReady = !isShip ? 100 : shipModeIndex == 1 ? 160 : 200;
  } else {
    ++fireReady;
  }
}

void AISubMono::depthDepthChargeSequence() {
  if (!isShip) return;
  // Shares fireReady with the torpedo, which is tried first and lowers it, so one step never fires
  // both. With the boat at depth 0, dist 400 and the submarine at depth 20, the torpedo goes; at
  // depth 50 it is out of the window and the charge is thrown.
  if (dist < kChargeRange && MainSubmarine::run().deep > kChargeMinDepth && fireReady > kReady) {
    fireReady = shipModeIndex == 1 ? 160 : 200;
    fireDepthCharge();
  }
}

void AISubMono::updateNearestPosition() {
  const MainSubmarine* sub = MainSubmarine::instance.get();
  if (!sub) return;
  const glm::vec3 p = transform()->position();
  const float d = glm::distance(p, sub->transform()->position());
  AISubMonoRun& r = run();
  // The boats compete for one record in the run. The distance is three-dimensional and in world
  // units, unlike dist.
  if (d < r.nearestAiDistance) {
    r.nearestAiDistance = d;
    r.nearestAiPosition = p;
  }
}

void AISubMono::fireTorpedp(float angle) {
  // The last argument of the shot turns the submarine's depth into a world height: depth 50
  // becomes -5.
  const glm::vec3 at = transform()->localPosition() + (isShip ? glm::vec3(0, 1, 0) : glm::vec3(0.0f));
  Torpedo3DMono::fire(at, isShip ? 20.0f : 0.0f, angle + 90, angle + 90, true,
                      -MainSubmarine::run().deep / 10);
}

void AISubMono::fireDepthCharge() {
  const float len = glm::length(dvector);
  // Directly above the submarine dvector has no direction; the zero vector avoids a division by
  // zero and sends the charge straight up. Otherwise it leaves at 45 degrees, 3 units per second
  // along and 3 up.
  const glm::vec3 dir = len > 1e-5f ? dvector / len : glm::vec3(0.0f);
  DepthCharge3DMono::fire(transform()->position(), (dir + glm::vec3(0, 1, 0)) * 3.0f,
                          MainSubmarine::run().deep, true);
}

void AISubMono::onBehit(int d) {
  addDamage(d);
  if (PoolerUI* ui = PoolerUI::instance) ui->showHitLabel();
}

void AISubMono::addDamage(int d) {
  if (isSink) return;
  // The halved hit is cut to a whole number, so 25 costs a surface boat 12 and 1 costs nothing.
  // Hits of 20 add 10 each: ten reach 100, which is not enough, and the eleventh sinks it.
  damage += isShip ? static_cast<int>(static_cast<float>(d) * 0.5f) : d;
  if (damage > kSinkDamage) sink();
}

void AISubMono::sink() {
  // A boat sunk before its start has not taken its stabiliser yet.
  SubStabilization* keel =
      subStabilization ? subStabilization.get() : gameObject()->getComponent<SubStabilization>();
  if (keel) keel->setEnabled(false);
  // From here addDamage ignores further hits, so a boat sinks only once, and a start that comes
  // later returns before counting it.
  isSink = true;
  if (Icon3D* icon = gameObject()->getComponent<Icon3D>()) icon->setIconColor(kSunkIconColor);
  if (RadarPoint* mark = gameObject()->getComponent<RadarPoint>()) engine::destroy(mark);
  AISubMonoRun& r = run();
  // Remembered because counted_ is cleared below; a boat that was never counted must not announce
  // a wave even when AI_Count is 0.
  const bool wasCounted = counted_;
  if (counted_) {
    counted_ = false;
    --r.AI_Count;
    std::erase_if(r.aiList, [this](const engine::Handle<AISubMono>& h) { return !h || h.get() == this; });
  }
  Log::input().info("Sink!!:" + std::to_string(r.AI_Count));
  if (engine::ParticleSystem* bubbles = backBubble.get()) bubbles->stop();
  if (PoolerUI* ui = PoolerUI::instance) ++ui->attackAiCount;
  if (wasCounted && r.AI_Count <= 0)
    if (Pooler* pooler = Pooler::instance.get()) pooler->entrnNextWave();
}

void AISubMono::clear() { engine::destroy(gameObject()); }

}  // namespace game
