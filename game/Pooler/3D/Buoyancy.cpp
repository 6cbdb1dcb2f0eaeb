// Buoyancy at four float points, and the sea height from the active waves.
#include "game/Pooler/3D/Buoyancy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

float Buoyancy::getWaterHeight(const glm::vec3& point) {
  const std::shared_ptr<const engine::WaterMaterial>& waves = run().waves;
  if (GameSetting::waveMode <= 0 || !waves) return 0.0f;
  return waves->waves.height(point.x, point.z, engine::Time::time());
}

void Buoyancy::start() {
  SeaRun::current().steps.buoyancies.emplace_back(this);
  std::shared_ptr<const engine::WaterMaterial>& waves = run().waves;
  // Assigning in every case also clears a choice left in the run. Modes other than 1 and 2, or an
  // unset material, fall through to the first scene sea that has one.
  waves = GameSetting::waveMode == 1 ? WaterMaterial1 : GameSetting::waveMode == 2 ? WaterMaterial2 : nullptr;
  if (!waves && GameSetting::waveMode > 0)
    for (const auto& scene : engine::Runtime::current().scenes())
      for (engine::GameObject* root : scene->roots())
        for (engine::WaterSurface* sea : root->getComponentsInChildren<engine::WaterSurface>())
          if (!waves && sea->material()) waves = sea->material();
}

float Buoyancy::pointForce(float s, float g, float T) {
  // offsetY must not be 0; physicsStep returns before that. With offsetY -2, g -100 and T 0, a
  // draught of 0 gives -100, 2 gives 0 and 3 gives 50 upwards.
  const float offsetY = run().offsetY;
  // Zero at the design draught s = -offsetY; the full weight down out of the water.
  return (g + (g / offsetY) * (s + offsetY)) - g + T;
}

void Buoyancy::fixedUpdate() { SeaRun::current().fixedUpdate(); }

void Buoyancy::physicsStep() {
  engine::Rigidbody* body = gameObject()->getComponent<engine::Rigidbody>();
  if (!body) return;
  if (!isInit) {
    bounds = MainSubmarine::run().bounds;
    YTop = bounds.center.y + bounds.extents.y;
    YBottom = bounds.center.y - bounds.extents.y;
    lastInversion = MainSubmarine::run().inversion;
    isInit = true;
  }
  // Without a waterline the hull is not held up: it falls under gravity.
  const bool floats = run().offsetY != 0;
  // pointForce already contains the weight, so the body's own gravity would count it again.
  body->setUseGravity(!floats);
  if (!floats) return;

  const glm::vec3 c = MainSubmarine::run().weightCenter;
  const glm::vec3 e = bounds.extents;
  h1 = c.y - YBottom;
  h = YTop - YBottom;
  run().floatCenter = c;
  // Spreading the points along x and z lets unequal draughts turn the hull back level.
  floatPoint = {glm::vec3(c.x + 0.9f * e.x, c.y, c.z), glm::vec3(c.x - 0.9f * e.x, c.y, c.z),
                glm::vec3(c.x, c.y, c.z + e.y), glm::vec3(c.x, c.y, c.z - e.y)};
  const engine::PhysicsWorld* world = engine::PhysicsWorld::current();
  const float g = (world ? world->gravity().y : -9.81f) * body->mass();
  const engine::Transform* t = transform();
  for (const glm::vec3& local : floatPoint) {
    const glm::vec3 p = t->transformPoint(local);
    const float w = getWaterHeight(p);
    // Depth of the hull's bottom below the surface at this point: water 0, p.y -1 and h1 2 give 3.
    // Clamping to the hull height stops the push growing once it is fully under, and the inner max
    // keeps the clamp's bounds in order.
    const float s = std::clamp(w - p.y + h1, 0.0f, std::max(h, 0.0f));
    // Flooding can only pull down: a tonnage of -2 gives -90, a positive one gives 0. The term
    // acts at each of the four points.
    tonnage = std::min(MainSubmarine::run().tonnage * 30 * 1.5f, 0.0f);
    body->addForceAtPosition({0, pointForce(s, g, tonnage), 0}, p);
  }
  // The product is negative only when inversion changes sign; the next step then reads the hull
  // bounds afresh.
  if (lastInversion * MainSubmarine::run().inversion < 0) isInit = false;
  lastInversion = MainSubmarine::run().inversion;
}

}  // namespace game
