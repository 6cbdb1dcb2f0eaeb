// MainTreeSpawner: keeps a number of seabed props (plants, rocks) in each of six depth bands on
// a disc around the player (its own object, which moves with the player). Every frame's pass
// drops rays onto the terrain at random points of the disc and places a prop wherever the floor
// lies in a band that lacks props; props that fall behind go back to a pool per template and
// come out again, so none is destroyed. Areas of a TreeSpawnArea are left to the TreeSpawner.
// Its props are drawn as one combined mesh ("seabed props" under "runtime_gen"), rebuilt when a
// prop is placed or parked: a hundred small draws cost a sea frame several milliseconds.
#pragma once
#include <array>
#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class TreeSpawnArea;

class MainTreeSpawner : public engine::Component {
 public:
  static constexpr int kLayers = 6;
  static constexpr int kDefaultTarget = 100;
  static constexpr int kRockLayer = 10;  // rocks belong to the terrain
  static constexpr int kPlantLayer = 12;
  static constexpr float kRecycleMargin = 10;  // beyond spawnRange + this, a prop is recycled
  static constexpr int kMaxDraws = 100;        // candidates drawn for one attempt at most

  struct PrefabEntry {
    std::string prefab;  // template path
    float scale = 1;
  };
  struct LayerConfig {
    glm::vec2 depthRange{-10, -1};  // terrain heights accepted, either order
    std::vector<PrefabEntry> prefabs;
  };
  struct SpawnedData {
    engine::Handle<engine::GameObject> obj;
    int layerIndex = 0;
    std::string prefab;
    float prefabScale = 1;
  };

  float spawnRange = 100;
  float minDist = 60;
  int terrainLayer = 1024;
  int maxPerFrame = 50;
  std::vector<int> targetPerLayer;
  float objectScale = 1;
  float distanceCheckInterval = 0.5f;
  std::vector<LayerConfig> layers;

  bool isInSpawnArea(glm::vec3 pos) const;
  int CountActiveInLayer(int layerIdx) const;
  int GetTargetForLayer(int layerIdx) const;
  engine::GameObject* GetFromPool(const std::string& prefab);
  void ReturnToPool(const std::string& prefab, engine::GameObject* instance);
  static void SetRenderersEnabled(engine::GameObject* go, bool enabled);
  void RecycleFarObjects();

  const std::vector<SpawnedData>& active() const { return _active; }
  size_t parkedCount(const std::string& prefab) const;
  bool initialSpawnDone() const { return _initialSpawnDone; }

  // The renderer that draws every prop in use (none before start).
  engine::MeshRenderer* batch() const;

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;

 private:
  engine::Routine fillLoop();
  bool drawCandidate(glm::vec3 player, glm::vec2& out);
  glm::vec3 templateScale(const std::string& prefab);
  void rebuildBatch();

  std::map<std::string, std::deque<engine::Handle<engine::GameObject>>> _pool;
  std::map<std::string, glm::vec3> templateScales_;  // a template's own scale, read from its first instance
  std::vector<SpawnedData> _active;
  float _distanceCheckTimer = 0;
  engine::Handle<engine::Transform> _runtimeGen;
  engine::Handle<engine::Transform> _playerTransform;
  bool _initialSpawnDone = false;
  std::vector<engine::Handle<TreeSpawnArea>> allSpawnAreas;
  engine::Handle<engine::MeshRenderer> batch_;
  bool batchDirty_ = false;
};

}  // namespace game
