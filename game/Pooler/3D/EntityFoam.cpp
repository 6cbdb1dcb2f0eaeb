/*
 * Lays foam emitters through a timed routine and lets each one run its own follow loop. The
 * spawner's fixedUpdate() publishes worldFrontPoint and enableEmission, and the emitters read both
 * through a handle, so they need no calls from the spawner after initialized(). That handle going
 * empty is what ends an emitter.
 */
#include "game/Pooler/3D/EntityFoam.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/SeaRun.h"

namespace game {

namespace {

float uniform(float r) {
  // Maps a random value v to -r + 2rv, so 0.5 gives no shift; without a random source the shift is
  // 0.
  IRandomSource* random = SeaRun::current().random.get();
  return random ? -r + 2 * r * random->value() : 0.0f;
}

}  // namespace

int EntityFoamSpawn::rowCount() const {
  const engine::MeshRenderer* m = meshFilter.get();
  if (!m || !m->mesh()) return 0;
  // The division is truncated: a size of 1.25 gives 12 emitters.
  return static_cast<int>(m->mesh()->bounds().size().x / kSpacing);
}

void EntityFoamSpawn::initialized() {
  isInit = true;
  engine::startRoutine(this, layFoam());
}

void EntityFoamSpawn::fixedUpdate() {
  if (!isInit) initialized();
  enableEmission = transform()->position().y > -createMaxDeep;
  // While too deep, the point keeps its last value; the emitters are stopped then.
  if (enableEmission) worldFrontPoint = transform()->transformPoint(frontPoint);
}

engine::Routine EntityFoamSpawn::layFoam() {
  const int n = rowCount();
  // With startSpawn 2 and 12 in the row, 14 emitters are laid 0.05 s apart, three of them at
  // offset 0.
  for (int i = 0; i < startSpawn; ++i) {
    addFoam(0);
    co_await engine::seconds(intervalTime);
  }
  for (int i = 0; i < n; ++i) {
    addFoam(kSpacing * static_cast<float>(i));
    co_await engine::seconds(intervalTime);
  }
}

void EntityFoamSpawn::addFoam(float offset) {
  engine::Runtime* rt = engine::Runtime::currentOrNull();
  engine::GameObject* gen = rt ? rt->findObject("runtime_gen") : nullptr;
  engine::GameObject* made = engine::instantiate(foam);
  if (!made) return;
  made->transform()->setPosition(worldFrontPoint);
  if (gen) made->transform()->setParent(gen->transform(), true);
  made->setLayer(kFoamLayer);
  EntityFoam* emitter = made->getComponent<EntityFoam>();
  if (!emitter) emitter = made->addComponent<EntityFoam>();
  // Hands over the radius before start() copies it into the particle system.
  emitter->initialized(this, radius, randomRange, offset);
}

void EntityFoam::initialized(EntityFoamSpawn* spawn, float radius, float range, float offset) {
  entityFoamSpawn = spawn;
  defaultRadius = radius;
  randomRange = range;
  offsetX = offset;
}

void EntityFoam::start() {
  particleSystem = gameObject()->getComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* ps = particleSystem.get()) {
    ps->shapeRadius = std::max(defaultRadius, 0.0f);
    ps->startSpeed = kStartSpeed;
    ps->emissionRate = kEmissionRate;
    // Emission waits until follow() has read the spawner's enableEmission.
    ps->stop();
  }
  engine::startRoutine(this, follow());
}

engine::Routine EntityFoam::follow() {
  for (;;) {
    const EntityFoamSpawn* spawn = entityFoamSpawn.get();
    if (!spawn) {
      engine::destroy(gameObject());
      co_return;
    }
    const glm::vec3 p = spawn->worldFrontPoint, f = spawn->transform()->forward();
    // The front point's height is left out, so foam stays around world height 0 and shifts just by
    // the forward axis's slope. The random shift is drawn anew at each step.
    transform()->setPosition({p.x + uniform(randomRange) + f.x * offsetX, f.y * offsetX,
                              p.z + uniform(randomRange) + f.z * offsetX});
    transform()->setEulerAngles({0, spawn->angle, 0});
    if (engine::ParticleSystem* ps = particleSystem.get()) {
      if (spawn->enableEmission)
        ps->play();
      else
        ps->stop();
    }
    co_await engine::seconds(kFollowInterval);
  }
}

}  // namespace game
