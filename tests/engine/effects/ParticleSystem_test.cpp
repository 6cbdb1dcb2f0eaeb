#include "engine/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {
ParticleSystem* emitter(float rate, float lifetime, float radius = 0.0f, float speed = 0.0f) {
  auto* ps = GameObject::create("Foam")->addComponent<ParticleSystem>();
  ps->emissionRate = rate;
  ps->startLifetime = lifetime;
  ps->shapeRadius = radius;
  ps->startSpeed = speed;
  return ps;
}
}  // namespace

TEST(ParticleSystem, SpawnsByRateAndLevelsOffAtRateTimesLifetime) {
  Runtime rt;
  struct Case {
    float rate, lifetime, frameTime;
    int frames, expected;
  };
  const Case cases[] = {
      {10, 100, 0.1f, 10, 10},    // one second at 10 per second
      {25, 100, 0.02f, 50, 25},   // the fraction carries over between frames
      {10, 0.5f, 0.1f, 30, 5},    // steady state: rate x lifetime alive
      {1000, 100, 0.1f, 20, 50},  // capped by maxParticles
      {0, 100, 0.1f, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << "/s, " << c.lifetime << " s");
    ParticleSystem* ps = emitter(c.rate, c.lifetime);
    ps->maxParticles = 50;
    for (int i = 0; i < c.frames; ++i) ps->simulate(c.frameTime);
    EXPECT_EQ(ps->particleCount(), c.expected);
  }
}

TEST(ParticleSystem, ParticlesLeaveTheShapeOutwardsAtStartSpeed) {
  Runtime rt;
  ParticleSystem* ps = emitter(200, 10, 0.5f, 3.0f);
  ps->transform()->setPosition({10, -4, 2});
  ps->simulate(0.5f);
  ASSERT_EQ(ps->particleCount(), 100);
  for (const Particle& p : ps->particles()) {
    glm::vec3 offset = p.position - glm::vec3(10, -4, 2);
    EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
    // Born inside the sphere, then carried along its outward direction for its age.
    glm::vec3 born = offset - p.velocity * p.age;
    EXPECT_LE(glm::length(born), 0.5f + 1e-4f);
    EXPECT_GT(glm::dot(born, p.velocity), -1e-4f);
    EXPECT_GT(p.age, 0.0f);
    EXPECT_LT(p.age, 0.5f);
  }
}

TEST(ParticleSystem, StoppedEmitterLetsItsParticlesAgeOut) {
  Runtime rt;
  ParticleSystem* ps = emitter(20, 1.0f);
  rt.runFrames(25, 0.02f);  // update() steps with the frame time
  EXPECT_EQ(ps->particleCount(), 10);
  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  rt.runFrames(20, 0.02f);  // the oldest is 0.9 s old
  EXPECT_EQ(ps->particleCount(), 10);
  rt.runFrames(30, 0.02f);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->play();
  rt.runFrames(5, 0.02f);
  EXPECT_EQ(ps->particleCount(), 2);
}
