#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::update() { simulate(Time::deltaTime()); }

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_ || emissionRate <= 0.0f || startLifetime <= 0.0f) {
    spawnDebt_ = 0.0f;
    return;
  }
  spawnDebt_ += emissionRate * dt;
  // A hair of slack, so 50 frames of 0.02 s at 10/s give 10 and not 9 to rounding.
  int due = static_cast<int>(spawnDebt_ + 1e-4f);
  spawnDebt_ -= static_cast<float>(due);
  // Births are spread over the step, so a long frame does not spawn one clump.
  for (int i = 0; i < due; ++i)
    spawn(dt * (static_cast<float>(i) + 0.5f) / static_cast<float>(due));
}

void ParticleSystem::spawn(float ageAlready) {
  if (ageAlready >= startLifetime) return;
  if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  glm::vec3 dir;
  do dir = {unit(rng_), unit(rng_), unit(rng_)};
  while (glm::dot(dir, dir) > 1.0f || glm::dot(dir, dir) < 1e-6f);
  float offset = std::cbrt(std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_)) * shapeRadius;
  dir = glm::normalize(dir);

  const Transform* t = transform();
  Particle p;
  p.lifetime = startLifetime;
  p.age = ageAlready;
  p.velocity = t->transformDirection(dir) * startSpeed;
  p.position = t->transformPoint(dir * offset) + p.velocity * ageAlready;
  particles_.push_back(p);
}

}  // namespace engine
