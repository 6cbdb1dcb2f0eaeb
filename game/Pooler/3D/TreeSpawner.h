// TreeSpawner: fills each TreeSpawnArea of the scene once with props, when the player (its own
// object) first comes within the area's fill distance, and from then on only switches the
// props' renderers by their horizontal distance to the player.
#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class TreeSpawnArea;

class TreeSpawner : public engine::Component {
 public:
  static constexpr int kDefaultLayer = 12;
  static constexpr int kRaysPerBatch = 100;

  struct TreeData {
    engine::Handle<engine::GameObject> treeObj;
    float visibleDistance = 0;
    std::vector<engine::Handle<engine::Renderer>> renderers;
  };

  int terrainLayer = 1024;
  int treeTargetLayer = kDefaultLayer;
  float baseSpawnRange = 30;
  int maxTreesPerFrame = 50;
  float waterTreeVisibleDistance = 1000;
  float groundTreeVisibleDistance = 100;
  float distanceCheckInterval = 0.5f;

  glm::vec3 GetRandomRayOrigin(const TreeSpawnArea& targetArea) const;
  static void SetObjectLayerRecursively(engine::GameObject* obj, int layer);
  static void SetTreeVisible(const TreeData& tree, bool visible);
  void UpdateTreeVisibility();

  const std::vector<TreeData>& spawnedTrees() const { return _spawnedTrees; }

  void awake() override;
  void update() override;

 private:
  engine::Routine fill(engine::Handle<TreeSpawnArea> area, float distance);
  bool place(TreeSpawnArea& area, glm::vec3 p);

  std::vector<engine::Handle<TreeSpawnArea>> allSpawnAreas;
  std::vector<TreeData> _spawnedTrees;
  float _distanceCheckTimer = 0;
  engine::Handle<engine::Transform> runtime_gen;
};

}  // namespace game
