/*
 * Scatters pooled props over the terrain around its own object and draws the placed ones through
 * one merged mesh. start launches fillLoop, which compares the props in each band with their
 * target and places new ones at random points, while update sends distant props back to the pool
 * at intervals. Both change _active and set batchDirty_; lateUpdate then rebuilds the mesh, so
 * many changes in a frame cost one rebuild. awake has to come first, as it sizes the per-band
 * lists that fillLoop indexes.
 */
#include "game/Pooler/3D/MainTreeSpawner.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/3D/SeabedProp.h"
#include "game/Pooler/3D/TreeSpawnArea.h"
#include "game/Pooler/SeaRun.h"

namespace game {

namespace {

// Without a random source this gives 0.5, so each candidate is the same point: with spawnRange
// 100, sqrt(0.5) puts it 70.7 away at angle pi.
float draw() {
  IRandomSource* random = SeaRun::current().random.get();
  return random ? random->value() : 0.5f;
}

float horizontal(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void MainTreeSpawner::awake() {
  allSpawnAreas = TreeSpawnArea::inScene(gameObject());
  // A list of another length is dropped whole for six bands without prefabs, in which nothing is
  // placed.
  if (layers.size() != kLayers) layers.assign(kLayers, LayerConfig{});
  // Targets are kept as far as they go: {20, 30} becomes {20, 30, 100, 100, 100, 100}, and a
  // seventh value is cut off.
  if (targetPerLayer.size() != kLayers) {
    std::vector<int> targets(kLayers, kDefaultTarget);
    std::copy_n(targetPerLayer.begin(), std::min<size_t>(targetPerLayer.size(), kLayers), targets.begin());
    targetPerLayer = std::move(targets);
  }
  if (engine::Runtime* rt = engine::Runtime::currentOrNull())
    if (engine::GameObject* gen = rt->findObject("runtime_gen")) _runtimeGen = gen->transform();
  _playerTransform = transform();
}

void MainTreeSpawner::start() {
  engine::GameObject* batch = engine::GameObject::create("seabed props");
  if (engine::Transform* gen = _runtimeGen.get()) batch->transform()->setParent(gen, false);
  batch->setLayer(kPlantLayer);
  batch_ = batch->addComponent<engine::MeshRenderer>();
  batch_->setMaterial(SeabedProp::material());
  batch_->setMesh(std::make_shared<engine::Mesh>());
  engine::startRoutine(this, fillLoop());
}

engine::MeshRenderer* MainTreeSpawner::batch() const { return batch_.get(); }

void MainTreeSpawner::lateUpdate() {
  if (batchDirty_) rebuildBatch();
}

// Bakes the geometry of the active props in world space, so the batch object has to stay at the
// identity transform, and a prop moved after placement shows its old place until the next rebuild.
void MainTreeSpawner::rebuildBatch() {
  batchDirty_ = false;
  engine::MeshRenderer* out = batch_.get();
  if (!out) return;
  std::vector<glm::vec3> vertices, normals;
  std::vector<engine::Color32> colors;
  std::vector<uint32_t> triangles;
  for (const SpawnedData& d : _active) {
    const engine::GameObject* obj = d.obj.get();
    if (!obj || !obj->activeInHierarchy()) continue;
    for (engine::MeshRenderer* r : obj->getComponentsInChildren<engine::MeshRenderer>()) {
      const engine::Mesh* m = r->mesh().get();
      if (!r->enabled() || !m) continue;
      const glm::mat4& world = r->transform()->localToWorldMatrix();
      // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1,
      // 1), a normal along (1, 1, 0) turns to (0.5, 1, 0) before normalizing.
      const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(world)));
      const uint32_t first = static_cast<uint32_t>(vertices.size());
      const bool hasNormals = m->normals().size() == m->vertices().size();
      const bool hasColors = m->colors().size() == m->vertices().size();
      for (size_t i = 0; i < m->vertices().size(); ++i) {
        vertices.push_back(glm::vec3(world * glm::vec4(m->vertices()[i], 1.0f)));
        normals.push_back(hasNormals ? glm::normalize(turn * m->normals()[i]) : glm::vec3(0, 1, 0));
        colors.push_back(hasColors ? m->colors()[i] : engine::Color32(255));
      }
      for (uint32_t index : m->triangles()) triangles.push_back(first + index);
    }
  }
  auto mesh = std::make_shared<engine::Mesh>();
  if (vertices.size() > 65535) mesh->setIndexFormat(engine::IndexFormat::UInt32);
  mesh->setVertices(std::move(vertices));
  mesh->setNormals(std::move(normals));
  mesh->setColors(std::move(colors));
  mesh->setTriangles(std::move(triangles));
  out->setMesh(std::move(mesh));
}

bool MainTreeSpawner::isInSpawnArea(glm::vec3 pos) const {
  for (const auto& h : allSpawnAreas)
    if (const TreeSpawnArea* area = h.get(); area && area->IsPointInArea(pos)) return true;
  return false;
}

int MainTreeSpawner::CountActiveInLayer(int layerIdx) const {
  return static_cast<int>(std::count_if(_active.begin(), _active.end(),
                                        [&](const SpawnedData& d) { return d.layerIndex == layerIdx; }));
}

int MainTreeSpawner::GetTargetForLayer(int layerIdx) const {
  if (layerIdx < 0 || layerIdx >= static_cast<int>(targetPerLayer.size())) return kDefaultTarget;
  return targetPerLayer[static_cast<size_t>(layerIdx)];
}

size_t MainTreeSpawner::parkedCount(const std::string& prefab) const {
  auto it = _pool.find(prefab);
  return it == _pool.end() ? 0 : it->second.size();
}

// Takes the longest parked instance or makes a new one, and gives null for an empty path or a
// failed instantiate. The object comes back inactive; the caller sets its pose and scale, enables
// its renderers and activates it.
engine::GameObject* MainTreeSpawner::GetFromPool(const std::string& prefab) {
  if (prefab.empty()) return nullptr;
  auto& queue = _pool[prefab];
  while (!queue.empty()) {
    engine::GameObject* parked = queue.front().get();
    queue.pop_front();
    if (parked) return parked;  // one destroyed while parked is passed over
  }
  engine::GameObject* made = engine::instantiate(prefab);
  if (!made) return nullptr;
  templateScales_.try_emplace(prefab, made->transform()->localScale());
  made->setActive(false);
  for (engine::MeshRenderer* r : made->getComponentsInChildren<engine::MeshRenderer>(true))
    r->setBatched(true);
  return made;
}

// Leaves _active alone, so the caller removes the entry. Returning one instance twice would queue
// it twice and let two placements share it.
void MainTreeSpawner::ReturnToPool(const std::string& prefab, engine::GameObject* instance) {
  if (!instance) return;
  SetRenderersEnabled(instance, false);
  instance->setActive(false);
  _pool[prefab].emplace_back(instance);
  batchDirty_ = true;
}

void MainTreeSpawner::SetRenderersEnabled(engine::GameObject* go, bool enabled) {
  if (!go) return;
  for (engine::Renderer* r : go->getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(enabled);
}

glm::vec3 MainTreeSpawner::templateScale(const std::string& prefab) {
  auto it = templateScales_.find(prefab);
  return it == templateScales_.end() ? glm::vec3(1.0f) : it->second;
}

void MainTreeSpawner::RecycleFarObjects() {
  const glm::vec3 player = transform()->position();
  // Runs backwards so that an erase shifts only entries already visited.
  for (size_t i = _active.size(); i-- > 0;) {
    engine::GameObject* obj = _active[i].obj.get();
    if (!obj) {
      _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
      batchDirty_ = true;
      continue;
    }
    // With the default range of 100 a prop is parked beyond 110, height ignored; the margin keeps
    // one placed on the rim from going back after a small move.
    if (horizontal(obj->transform()->position(), player) > spawnRange + kRecycleMargin) {
      // Has to precede the erase, since the prefab path is passed by reference out of the entry.
      ReturnToPool(_active[i].prefab, obj);
      _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void MainTreeSpawner::update() {
  _distanceCheckTimer += engine::Time::deltaTime();
  if (_distanceCheckTimer < distanceCheckInterval) return;
  _distanceCheckTimer = 0;
  RecycleFarObjects();
}

bool MainTreeSpawner::drawCandidate(glm::vec3 player, glm::vec2& out) {
  // Only the rim, or nothing, lies at minDist or farther: no point can be drawn.
  if (_initialSpawnDone && minDist >= spawnRange) return false;
  // Bounded, so a source of draws that keeps repeating itself cannot hold the frame.
  for (int tries = 0; tries < kMaxDraws; ++tries) {
    // The root spreads points evenly by area: a quarter of the disc lies within half its radius,
    // and draws up to 0.25 land there.
    const float r = std::sqrt(draw()), a = glm::two_pi<float>() * draw();
    out = glm::vec2(player.x, player.z) + spawnRange * r * glm::vec2(std::cos(a), std::sin(a));
    // The first fill covers the near floor too; afterwards the defaults 60 and 100 leave a ring of
    // 1 - 0.36 = 64% of the disc.
    if (!_initialSpawnDone || glm::length(out - glm::vec2(player.x, player.z)) >= minDist) return true;
  }
  return false;
}

engine::Routine MainTreeSpawner::fillLoop() {
  for (;;) {
    int placed = 0;
    for (int band = 0; band < kLayers; ++band) {
      const int count = CountActiveInLayer(band), target = GetTargetForLayer(band);
      // Fixed for the band even across the waits below. A failed attempt is used up, so a
      // shortfall is left for the next pass.
      const int need = std::max(0, target - count);
      if (count == target) _initialSpawnDone = true;
      for (int attempt = 0; attempt < need; ++attempt) {
        // Only placements count towards the limit, not failed attempts; with 50, the attempt after
        // the fiftieth waits a frame.
        if (placed >= maxPerFrame) {
          placed = 0;
          co_await engine::nextFrame();
        }
        glm::vec2 xz;
        if (!drawCandidate(transform()->position(), xz)) continue;
        engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
        engine::RaycastHit hit;
        // Straight down, the first hit is the highest.
        if (!physics || !physics->raycast({xz.x, 0, xz.y}, {0, -1, 0}, &hit, engine::kInfinity,
                                          static_cast<uint32_t>(terrainLayer)))
          continue;
        const glm::vec3 p = hit.point;
        const LayerConfig& config = layers[static_cast<size_t>(band)];
        const float lo = std::min(config.depthRange.x, config.depthRange.y);
        const float hi = std::max(config.depthRange.x, config.depthRange.y);
        if (p.y < lo || p.y > hi) continue;
        if (isInSpawnArea(p)) {
          co_await engine::nextFrame();
          continue;
        }
        if (config.prefabs.empty()) continue;
        // The min covers a draw of exactly 1: with four prefabs, 0.5 gives index 2, while 1.0
        // gives 4 and is cut to 3.
        const size_t pick =
            std::min(config.prefabs.size() - 1, static_cast<size_t>(draw() * config.prefabs.size()));
        const PrefabEntry& entry = config.prefabs[pick];
        engine::GameObject* obj = GetFromPool(entry.prefab);
        if (!obj) continue;
        engine::Transform* t = obj->transform();
        t->setPosition(p);
        t->setEulerAngles({0, 360 * draw(), 0});
        // Starts from the template's scale, not the current one, so reuse does not multiply the
        // scale again.
        t->setLocalScale(templateScale(entry.prefab) * entry.scale * objectScale);
        const bool isRock = obj->name().find("Rock") != std::string::npos;
        obj->setLayer(isRock ? kRockLayer : kPlantLayer);
        if (isRock) obj->setTag("terrain");
        if (engine::Transform* gen = _runtimeGen.get(); gen && t->parent() != gen) t->setParent(gen, true);
        // ReturnToPool switched the renderers off, and rebuildBatch skips disabled ones.
        SetRenderersEnabled(obj, true);
        obj->setActive(true);
        _active.push_back({obj, band, entry.prefab, entry.scale});
        batchDirty_ = true;
        ++placed;
      }
    }
    // Gives up the frame even when no band lacks props; otherwise the loop would spin without end.
    co_await engine::nextFrame();
  }
}

}  // namespace game
