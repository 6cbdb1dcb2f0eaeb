// Wake foam of other floating objects (the AI boats). EntityFoamSpawn lays, once, a row of
// emitters (EntityFoam) from a front point fixed on the object along its forward axis, as long
// as its mesh is wide; they follow that point every 0.3 s, emit while the object is not deeper
// than createMaxDeep, and remove themselves once the object is gone.
#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class EntityFoamSpawn : public engine::Component {
 public:
  static constexpr float kSpacing = 0.1f;
  static constexpr int kFoamLayer = 8;

  std::string foam = "Prefabs/Pooler/Effects/entity_foam";
  engine::Handle<engine::MeshRenderer> meshFilter;  // its mesh's size along x sets the row length
  float emission = 7;
  float intervalTime = 0.05f;
  float radius = 0.3f;
  float randomRange = 0.1f;
  int startSpawn = 2;
  float createMaxDeep = 1;
  glm::vec3 frontPoint{0.0f};  // in the object's space
  float angle = 0;
  bool enableEmission = false;
  glm::vec3 worldFrontPoint{0.0f};
  bool isInit = false;

  // The row's emitters past the front ones: one per 0.1 of the mesh's size along x.
  int rowCount() const;

  void initialized();
  void addFoam(float offset);
  void fixedUpdate() override;

 private:
  engine::Routine layFoam();
};

class EntityFoam : public engine::Component {
 public:
  static constexpr float kFollowInterval = 0.3f;
  static constexpr float kStartSpeed = 0.1f;
  static constexpr float kEmissionRate = 7;

  engine::Handle<EntityFoamSpawn> entityFoamSpawn;
  engine::Handle<engine::ParticleSystem> particleSystem;
  float defaultRadius = 0;
  float offsetX = 0;
  float randomRange = 0;

  void initialized(EntityFoamSpawn* spawn, float radius, float randomRange, float offsetX);

  void start() override;

 private:
  engine::Routine follow();
};

}  // namespace game
