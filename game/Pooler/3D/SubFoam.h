// Wake foam where the submarine's hull breaks the sea line. SubFoamSpawn (on the submarine)
// probes along the hull at the sea line every physics step for where it meets the water and
// lays, once, a row of emitters (SubFoam) from there along the hull; they follow the front
// point every 1.75 s and emit while the hull breaks the surface above speed 0.5.
#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/Pooler/SeaRun.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class SubFoamSpawn : public engine::Component {
 public:
  static SubFoamRun& run() { return SeaRun::current().foam; }

  static constexpr float kSpacing = 0.2f;   // between two emitters along the hull
  static constexpr int kFrontEmitters = 3;  // laid at the front point before the row
  static constexpr float kMinSpeed = 0.5f;  // no foam at or below
  static constexpr float kMaxStartSpeed = 0.02f;
  static constexpr int kFoamLayer = 8;

  // Emitters a hull of half-length ex gets: the front ones and one per 0.2 of its length.
  static int emitterCount(float ex) { return kFrontEmitters + static_cast<int>(2 * ex / kSpacing); }
  static float startSpeedFor(float speed) {
    return speed * 0.01f < kMaxStartSpeed ? speed * 0.01f : kMaxStartSpeed;
  }

  std::string foam_normal = "Prefabs/Pooler/Effects/foam_normal";
  std::string foam_wave = "Prefabs/Pooler/Effects/foam_wave";
  float emission = 20;
  float intervalTime = 0.05f;
  glm::vec3 shipStartLocal{0.0f};
  int hitLayer = 256;
  float hitDistance = 0;
  bool isInit = false;

  void initialized();
  void addFoam(float offset);
  void fixedUpdate() override;

 private:
  engine::Routine layFoam();
};

class SubFoam : public engine::Component {
 public:
  static constexpr float kFollowInterval = 1.75f;

  float offsetX = 0;
  engine::Handle<engine::ParticleSystem> particleSystem;
  float defaultRadius = 0;

  void start() override;

 private:
  engine::Routine follow();
};

}  // namespace game
