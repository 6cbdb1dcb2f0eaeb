/*
 * Steps the particles on the CPU and turns the live ones into quads for each camera that draws
 * them. simulate() moves and ages particles, removes the expired, then spawns what the rate owes;
 * drawItem() only reads that state, so several cameras can draw the same step.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void ParticleSystem::update() { simulate(Time::deltaTime()); }

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position: from rest, gravity -10 and a 0.1 s step give speed -1 and
    // a move of -0.1.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removal comes before spawning so that the freed places count towards maxParticles in the same
  // step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_ || emissionRate <= 0.0f || startLifetime <= 0.0f) {
    // Dropping the debt keeps a fraction from before the pause from counting when emission
    // resumes.
    spawnDebt_ = 0.0f;
    return;
  }
  spawnDebt_ += emissionRate * dt;
  // A hair of slack, so 50 frames of 0.02 s at 10/s give 10 and not 9 to rounding.
  int due = static_cast<int>(spawnDebt_ + 1e-4f);
  // At 10 per second, a 0.25 s step owes 2.5: two are born, with ages 0.0625 and 0.1875 s, and 0.5
  // carries over.
  spawnDebt_ -= static_cast<float>(due);
  // Births are spread over the step, so a long frame does not spawn one clump.
  for (int i = 0; i < due; ++i) spawn(dt * (static_cast<float>(i) + 0.5f) / static_cast<float>(due));
}

void ParticleSystem::spawn(float ageAlready) {
  if (ageAlready >= startLifetime) return;
  // A birth refused here is lost, not postponed, since simulate() has already taken it off the
  // debt.
  if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  glm::vec3 dir;
  do dir = {unit(rng_), unit(rng_), unit(rng_)};
  while (glm::dot(dir, dir) > 1.0f || glm::dot(dir, dir) < 1e-6f);
  // The cube root spreads births evenly by volume: a draw of 0.5 lands at 0.79 of the radius,
  // which encloses half the sphere.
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

int ParticleSystem::itemQueue(int) const {
  return (material ? material : EffectMesh::defaultMaterial())->renderQueue();
}

void ParticleSystem::drawItem(int, const DrawContext& context) {
  if (particles_.empty() || !context.camera) return;
  const Transform* eye = context.camera->transform();
  const glm::vec3 right = eye->right() * (startSize * 0.5f), up = eye->up() * (startSize * 0.5f);
  const Color32 color = toColor32(startColor);
  mesh_.clear();
  for (const Particle& p : particles_) {
    const uint32_t a = static_cast<uint32_t>(mesh_.positions.size());
    // Clockwise as the camera sees it: bottom-left, top-left, top-right, bottom-right.
    mesh_.positions.insert(mesh_.positions.end(), {p.position - right - up, p.position - right + up,
                                                   p.position + right + up, p.position + right - up});
    mesh_.uv.insert(mesh_.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh_.colors.insert(mesh_.colors.end(), 4, color);
    mesh_.indices.insert(mesh_.indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
  }
  mesh_.draw(material.get(), context);
}

}  // namespace engine
