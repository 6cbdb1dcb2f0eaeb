/*
 * Finds where the hull meets the plane y = 0 and keeps a row of foam emitters there. The spawner
 * and its emitters share state through SubFoamRun: fixedUpdate writes the front point, angle and
 * emission settings, and each SubFoam polls them in its own routine. The first fixedUpdate must
 * run initialized before the raycast, as that sets the ray's start and length and starts laying
 * the row.
 */
#include "game/Pooler/3D/SubFoam.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/IRandomSource.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

namespace {

// Maps a random value from 0..1 to -r..r: 0.25 with r = 0.5 gives -0.25. Without a random source
// there is no jitter.
float uniform(float r) {
  IRandomSource* random = SeaRun::current().random.get();
  return random ? -r + 2 * r * random->value() : 0.0f;
}

}  // namespace

void SubFoamSpawn::initialized() {
  isInit = true;
  const engine::Bounds& b = MainSubmarine::run().bounds;
  const glm::vec3 c = b.center, e = b.extents;
  // The ray starts one unit outside the hull's low-X end and is just long enough to reach the
  // other end: with centre 0 and half-length 5 it runs from -6 over 11 units to 5.
  shipStartLocal = {c.x - e.x - 1, c.y, c.z};
  hitDistance = 2 * e.x + 1;
  engine::startRoutine(this, layFoam());
}

void SubFoamSpawn::fixedUpdate() {
  if (!isInit) initialized();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
  if (!physics) return;
  glm::vec3 origin = transform()->transformPoint(shipStartLocal);
  origin.y = 0;
  glm::vec3 dir = transform()->right();
  dir.y = 0;
  // A hull pointing straight up leaves no horizontal direction; normalizing that would divide by
  // zero, so it becomes a zero vector and counts as a miss.
  dir = glm::length(dir) > 1e-5f ? glm::normalize(dir) : glm::vec3(0.0f);
  SubFoamRun& r = run();
  engine::RaycastHit hit;
  if (dir == glm::vec3(0.0f) ||
      !physics->raycast(origin, dir, &hit, hitDistance, static_cast<uint32_t>(hitLayer),
                        engine::QueryTriggers::Ignore)) {
    // A miss only stops emission; the front point and angle keep their last values, and the
    // emitters still use them.
    r.enableEmission = false;
    return;
  }
  r.frontPoint = hit.point;
  glm::vec3 v(0.0f);
  if (const engine::Rigidbody* body = MainSubmarine::rigidbody()) v = body->velocity();
  v.y = 0;
  // Rounding can push a unit vector's z slightly past 1, where acos gives NaN, hence the clamp. A
  // body at rest gets angle 0.
  r.angle =
      glm::length(v) > 1e-5f ? glm::degrees(std::acos(std::clamp(-glm::normalize(v).z, -1.0f, 1.0f))) : 0.0f;
  const float speed = MainSubmarine::run().speed;
  r.enableEmission = speed > kMinSpeed;
  // Speed 1.5 gives 0.015; from 2 upwards the cap of 0.02 holds.
  r.startSpeed = startSpeedFor(speed);
  r.m_emission = emission;
}

engine::Routine SubFoamSpawn::layFoam() {
  // Truncated: a half-length of 5.05 gives 50.5, so 50 emitters at offsets 0 to 9.8 after the
  // front ones, laid one per interval.
  const int n = static_cast<int>(2 * MainSubmarine::run().bounds.extents.x / kSpacing);
  for (int i = 0; i < kFrontEmitters; ++i) {
    addFoam(0);
    co_await engine::seconds(intervalTime);
  }
  for (int i = 0; i < n; ++i) {
    addFoam(kSpacing * static_cast<float>(i));
    co_await engine::seconds(intervalTime);
  }
}

void SubFoamSpawn::addFoam(float offset) {
  const std::string& path = GameSetting::waveMode <= 0 ? foam_normal : foam_wave;
  engine::Runtime* rt = engine::Runtime::currentOrNull();
  engine::GameObject* gen = rt ? rt->findObject("runtime_gen") : nullptr;
  engine::GameObject* made = engine::instantiate(path);
  if (!made) return;
  made->transform()->setPosition(run().frontPoint);
  if (gen) made->transform()->setParent(gen->transform(), true);
  made->setLayer(kFoamLayer);
  SubFoam* foam = made->getComponent<SubFoam>();
  if (!foam) foam = made->addComponent<SubFoam>();
  foam->offsetX = offset;
}

void SubFoam::start() {
  particleSystem = gameObject()->getComponent<engine::ParticleSystem>();
  defaultRadius = MainSubmarine::run().bounds.extents.z - 0.2f;
  if (engine::ParticleSystem* ps = particleSystem.get()) {
    // A hull with a half-width under 0.2 would give a negative radius, so it stops at 0.
    ps->shapeRadius = std::max(defaultRadius, 0.0f);
    ps->stop();
  }
  engine::startRoutine(this, follow());
}

engine::Routine SubFoam::follow() {
  for (;;) {
    const SubFoamRun& f = SubFoamSpawn::run();
    // The jitter grows with speed and ends at half a unit: speed 20 scatters by up to 0.2.
    const float r = 0.01f * std::clamp(MainSubmarine::run().speed, 0.0f, 50.0f);
    glm::vec3 s(1, 0, 0);
    if (const MainSubmarine* sub = MainSubmarine::instance.get()) s = sub->transform()->right();
    // The offset follows the hull's right axis including its y, so the row tilts with the hull,
    // starting from height 0 at the front point.
    transform()->setPosition({f.frontPoint.x + uniform(r) + s.x * offsetX, s.y * offsetX,
                              f.frontPoint.z + uniform(r) + s.z * offsetX});
    transform()->setEulerAngles({0, f.angle, 0});
    if (engine::ParticleSystem* ps = particleSystem.get()) {
      if (f.enableEmission)
        ps->play();
      else
        ps->stop();
      ps->startSpeed = f.startSpeed;
      ps->emissionRate = f.m_emission;
    }
    co_await engine::seconds(kFollowInterval);
  }
}

}  // namespace game
