// TreeSpawnArea: a vertical cylinder placed in the sea scene that the TreeSpawner fills with
// props once, when the player first comes near; the MainTreeSpawner places none inside it.
// TreeAreaMarker and TreePoolData are records the scene keeps beside an area; they do nothing.
#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class TreeSpawnArea : public engine::Component {
 public:
  float radius = 20;
  float height = 10;
  float centerYOffset = 0;
  std::vector<std::string> treePrefabs;  // template paths
  float raycastHeight = 0;               // world height of the cylinder's top, set at creation
  int maxTreeCount = 50;
  float spawnDensity = 0.5f;
  float waterExtraRange = 20;
  float groundReduceRange = 10;
  glm::vec3 spawnScale{1.0f};
  int targetTreeCount = 0;
  int currentTreeCount = 0;
  bool isSpawned = false;

  // spawnDensity x maxTreeCount to the nearest integer, halves to the even one.
  static int targetFor(float spawnDensity, int maxTreeCount);
  // Every area of the scene that holds `inScene`, inactive ones too, in document order.
  static std::vector<engine::Handle<TreeSpawnArea>> inScene(const engine::GameObject* inScene);

  glm::vec3 center() const;
  bool IsPointInArea(glm::vec3 point) const;
  float GetDynamicSpawnRange(glm::vec3 spawnPosition, float baseSpawnRange) const;
  bool CanSpawnMore() const { return currentTreeCount < targetTreeCount; }
  void IncreaseTreeCount(int count);
  // A template drawn uniformly; empty, with a warning, when the area has none.
  std::string GetRandomTreePrefab() const;

  void awake() override;
};

class TreeAreaMarker : public engine::Component {
 public:
  engine::Handle<TreeSpawnArea> associatedArea;
};

class TreePoolData : public engine::Component {
 public:
  engine::Handle<TreeSpawnArea> area;
  std::vector<engine::Handle<engine::GameObject>> objects;
};

}  // namespace game
