/*
 * Fills spawn areas by casting rays down from random points and standing a prop on each accepted
 * hit. update() starts one fill() routine per area once the player is near, and the routine
 * spreads its work over frames, calling place() for each hit. place() records the prop in
 * _spawnedTrees, which UpdateTreeVisibility() sweeps at intervals to switch renderers. Areas,
 * props and renderers are held by handles, so each is checked before use because it may have been
 * destroyed meanwhile.
 */
#include "game/Pooler/3D/TreeSpawner.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/3D/EarthCurvature.h"
#include "game/Pooler/3D/TreeSpawnArea.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// Without a random source every draw is 0.5: rays then start at half the radius on the negative x
// side, and props are turned by 180 degrees.
float draw() {
  IRandomSource* random = SeaRun::current().random.get();
  return random ? random->value() : 0.5f;
}

}  // namespace

void TreeSpawner::awake() {
  if (treeTargetLayer < 0 || treeTargetLayer > 31) {
    Log::input().warn("树木目标Layer超出范围（0-31），自动重置为12！");
    treeTargetLayer = kDefaultLayer;
  }
  // The list is gathered once, so an area added to the scene later is not filled by this spawner.
  allSpawnAreas = TreeSpawnArea::inScene(gameObject());
  if (engine::Runtime* rt = engine::Runtime::currentOrNull())
    if (engine::GameObject* gen = rt->findObject("runtime_gen")) runtime_gen = gen->transform();
}

glm::vec3 TreeSpawner::GetRandomRayOrigin(const TreeSpawnArea& targetArea) const {
  const glm::vec3 c = targetArea.center();
  // The angle is drawn before the radius, an order that matters when a seeded sequence has to
  // repeat. The radius scales linearly with its draw, so evenly spread draws crowd the centre:
  // with radius 20, half the points fall within 10, which is a quarter of the disc.
  const float theta = glm::two_pi<float>() * draw(), r = targetArea.radius * draw();
  return {c.x + r * std::cos(theta), transform()->position().y + targetArea.raycastHeight,
          c.z + r * std::sin(theta)};
}

void TreeSpawner::SetObjectLayerRecursively(engine::GameObject* obj, int layer) {
  if (!obj) return;
  obj->setLayer(layer);
  for (int i = 0; i < obj->childCount(); ++i) SetObjectLayerRecursively(obj->child(i), layer);
}

void TreeSpawner::SetTreeVisible(const TreeData& tree, bool visible) {
  for (const auto& h : tree.renderers)
    if (engine::Renderer* r = h.get()) r->setEnabled(visible);
}

void TreeSpawner::UpdateTreeVisibility() {
  const glm::vec3 player = transform()->position();
  // Runs backwards so that erasing entry i shifts only entries already handled. The test
  // decrements after comparing, so an empty list ends at once without the unsigned index wrapping
  // into the body.
  for (size_t i = _spawnedTrees.size(); i-- > 0;) {
    const engine::GameObject* obj = _spawnedTrees[i].treeObj.get();
    if (!obj) {
      _spawnedTrees.erase(_spawnedTrees.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const glm::vec3 p = obj->transform()->position();
    const float d = glm::length(glm::vec2(p.x - player.x, p.z - player.z));
    SetTreeVisible(_spawnedTrees[i], d <= _spawnedTrees[i].visibleDistance);
  }
}

void TreeSpawner::update() {
  const glm::vec3 player = transform()->position();
  for (const auto& h : allSpawnAreas) {
    TreeSpawnArea* area = h.get();
    if (!area || area->isSpawned) continue;
    // The random origin only supplies the z whose sign picks the range. The distance below is
    // three-dimensional and runs to the area's own position, without centerYOffset.
    const float distance = area->GetDynamicSpawnRange(GetRandomRayOrigin(*area), baseSpawnRange);
    if (glm::distance(player, area->transform()->position()) > distance) continue;
    // Set before the routine starts, so later frames do not start a second fill for the same area,
    // even while the first is still waiting.
    area->isSpawned = true;
    engine::startRoutine(this, fill(area, distance));
  }
  _distanceCheckTimer += engine::Time::deltaTime();
  if (_distanceCheckTimer >= distanceCheckInterval) {
    // Restarts from zero and drops the overshoot, so sweeps are at least distanceCheckInterval
    // apart.
    _distanceCheckTimer = 0;
    UpdateTreeVisibility();
  }
}

// Returns false when no template is drawn or it does not load; the area's count is then unchanged
// and fill() does not count the ray as a placement.
bool TreeSpawner::place(TreeSpawnArea& area, glm::vec3 p) {
  const std::string prefab = area.GetRandomTreePrefab();
  if (prefab.empty()) return false;
  engine::GameObject* tree = engine::instantiate(prefab);
  if (!tree) return false;
  engine::Transform* t = tree->transform();
  t->setPosition(p);
  t->setEulerAngles({0, 360 * draw(), 0});
  t->setLocalScale(t->localScale() * area.spawnScale);
  tree->addComponent<EarthCurvatureObjectController>();
  if (engine::Transform* gen = runtime_gen.get()) t->setParent(gen, true);
  if (tree->name().find("Rock") != std::string::npos) tree->setTag("terrain");
  SetObjectLayerRecursively(tree, treeTargetLayer);
  // The visible distance is chosen once from the prop's z, with the same z > 0 test as the spawn
  // range, and stays with the record.
  TreeData data{tree, p.z > 0 ? waterTreeVisibleDistance : groundTreeVisibleDistance, {}};
  for (engine::Renderer* r : tree->getComponentsInChildren<engine::Renderer>(true))
    data.renderers.emplace_back(r);
  // A new prop is shown whatever its distance; the next sweep hides it if it is too far.
  SetTreeVisible(data, true);
  _spawnedTrees.push_back(std::move(data));
  area.IncreaseTreeCount(1);
  return true;
}

// toPlace is what this routine still owes, and placed counts props since the last pause across
// batches. The handle is resolved again after each wait, because the area can disappear while the
// routine is suspended.
engine::Routine TreeSpawner::fill(engine::Handle<TreeSpawnArea> handle, float distance) {
  if (!handle || !handle->CanSpawnMore()) co_return;
  int toPlace = handle->targetTreeCount - handle->currentTreeCount, placed = 0;
  for (;;) {
    TreeSpawnArea* area = handle.get();
    if (!area) co_return;
    if (!area->CanSpawnMore() || toPlace <= 0) {
      Log::input().info("区域 " + area->gameObject()->name() + " 树木生成完成！共生成 " +
                        std::to_string(area->currentTreeCount) +
                        " 棵，Layer=" + std::to_string(treeTargetLayer));
      co_return;
    }
    int placedInBatch = 0;
    // Casts no more rays than props still owed: with 25 owed, 25 rays go out, and misses are made
    // up by further batches.
    const int rays = std::min(toPlace, kRaysPerBatch);
    for (int k = 0; k < rays; ++k) {
      area = handle.get();
      if (!area) co_return;
      const glm::vec3 origin = GetRandomRayOrigin(*area);
      // Measured from the player's current position, so when the player moves away rays are
      // skipped and filling resumes on return.
      if (glm::distance(origin, transform()->position()) > distance) continue;
      engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
      engine::RaycastHit hit;
      // Straight down, the first hit is the highest.
      if (!physics ||
          !physics->raycast(origin, {0, -1, 0}, &hit, engine::kInfinity, static_cast<uint32_t>(terrainLayer)))
        continue;
      // Rejects ground below the cylinder's bottom: with the centre at -30 and height 10, a hit at
      // -36 is dropped.
      if (hit.point.y < area->center().y - area->height / 2) continue;
      if (!place(*area, hit.point)) continue;
      --toPlace;
      ++placedInBatch;
      if (++placed >= maxTreesPerFrame) {
        placed = 0;
        co_await engine::nextFrame();
      }
    }
    // A batch that placed nothing must wait a frame. Without this, an area whose rays all miss
    // would loop forever inside one frame.
    if (placedInBatch == 0) co_await engine::nextFrame();
  }
}

}  // namespace game
