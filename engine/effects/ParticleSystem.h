// A particle emitter: spawns at a rate from a sphere around the emitter, moves the particles in
// world space and ages them out. The simulation is CPU state stepped once a frame; the renderer
// draws the live particles as camera-facing quads (billboards) of startSize and startColor.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/effects/EffectMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleSystem : public Renderer {
 public:
  // --- settings ---
  float emissionRate = 10.0f;  // particles per second
  float shapeRadius = 0.0f;    // spawn anywhere inside this sphere, moving outwards
  float startSpeed = 1.0f;     // m/s along the outward direction
  float startLifetime = 2.0f;  // seconds
  float startSize = 0.2f;      // metres, quad side
  glm::vec4 startColor{1.0f};
  glm::vec3 gravity{0.0f};  // m/s^2, added to velocity every step
  int maxParticles = 1000;
  // Null draws with EffectMesh's default: unlit, blended; a material's _MainTex maps each quad.
  std::shared_ptr<Material> material;

  // Emission on or off. Stopped, live particles still age out; clear() drops them at once.
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  void clear() { particles_.clear(); }
  void setSeed(uint32_t seed) { rng_.seed(seed); }

  // Ages, moves and spawns for `dt` seconds of scaled time; update() calls it every frame.
  void simulate(float dt);
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void update() override;
  int itemQueue(int item) const override;
  void drawItem(int item, const DrawContext& context) override;

 private:
  void spawn(float ageAlready);

  bool playing_ = true;
  float spawnDebt_ = 0.0f;  // fractional particles owed by the rate
  std::vector<Particle> particles_;
  std::minstd_rand rng_{12345u};
  EffectMesh mesh_;
};

}  // namespace engine
