/*
 * Keeps a cylinder's spawn budget and answers geometric questions about it. awake() derives the
 * target count and the ray height from the scene's settings. TreeSpawner then checks
 * CanSpawnMore(), asks for a template per prop and reports each placed one through
 * IncreaseTreeCount(), which moves the count towards the target.
 */
#include "game/Pooler/3D/TreeSpawnArea.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/Log/Log.h"

namespace game {

int TreeSpawnArea::targetFor(float spawnDensity, int maxTreeCount) {
  // nearbyint rounds in the default mode, to nearest with halves to even: 2.5 -> 2, 3.5 -> 4.
  return static_cast<int>(std::nearbyint(static_cast<double>(spawnDensity) * maxTreeCount));
}

std::vector<engine::Handle<TreeSpawnArea>> TreeSpawnArea::inScene(const engine::GameObject* inScene) {
  std::vector<engine::Handle<TreeSpawnArea>> out;
  const engine::Scene* scene = inScene ? inScene->scene() : nullptr;
  if (!scene) return out;
  for (engine::GameObject* root : scene->roots())
    for (TreeSpawnArea* area : root->getComponentsInChildren<TreeSpawnArea>(true)) out.emplace_back(area);
  return out;
}

void TreeSpawnArea::awake() {
  targetTreeCount = targetFor(spawnDensity, maxTreeCount);
  currentTreeCount = 0;
  // Fixed once here, while center() follows the transform. With y = -30, no offset and height 10
  // the top is -25.
  raycastHeight = transform()->position().y + centerYOffset + height / 2;
}

glm::vec3 TreeSpawnArea::center() const { return transform()->position() + glm::vec3(0, centerYOffset, 0); }

bool TreeSpawnArea::IsPointInArea(glm::vec3 point) const {
  const glm::vec3 c = center();
  return std::abs(point.y - c.y) <= height / 2 &&
         glm::length(glm::vec2(point.x - c.x, point.z - c.z)) <= radius;
}

// Only the sign of z decides. With the default fields a base of 30 gives 50 where z > 0 and 20
// elsewhere; the reduced range never drops below 5.
float TreeSpawnArea::GetDynamicSpawnRange(glm::vec3 spawnPosition, float baseSpawnRange) const {
  if (spawnPosition.z > 0) return baseSpawnRange + waterExtraRange;
  return std::max(baseSpawnRange - groundReduceRange, 5.0f);
}

void TreeSpawnArea::IncreaseTreeCount(int count) {
  currentTreeCount = std::min(currentTreeCount + count, targetTreeCount);
}

std::string TreeSpawnArea::GetRandomTreePrefab() const {
  if (treePrefabs.empty()) {
    Log::input().warn("区域 " + gameObject()->name() + " 没有配置树木Prefab！");
    return {};
  }
  IRandomSource* random = SeaRun::current().random.get();
  // The drawn number is used directly as an index, so it must stay within 0 to last. Without a
  // random source the first template is taken.
  const int last = static_cast<int>(treePrefabs.size()) - 1;
  return treePrefabs[static_cast<size_t>(random ? random->range(0, last) : 0)];
}

}  // namespace game
