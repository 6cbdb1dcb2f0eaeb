/*
 * Checks how the lights of a scene are chosen, ordered and packed into plain values, and how the
 * Environment turns distance and height into fog and darkening factors. The light tests need a
 * Runtime to hold their objects; the Environment is tested as a plain value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/lighting/Environment.h"
#include "engine/lighting/LightSet.h"

using namespace engine;

namespace {
Light* light(LightType type, glm::vec3 at, float range = 10.0f) {
  auto* l = GameObject::create("Light")->addComponent<Light>(type);
  l->transform()->setPosition(at);
  l->setRange(range);
  return l;
}
}  // namespace

TEST(LightSet, OnlyEnabledLightsDirectionalFirstThenNearest) {
  Runtime rt;
  Light* far = light(LightType::Point, {100, 0, 0});
  Light* sun = light(LightType::Directional, {0, 50, 0});
  Light* near = light(LightType::Spot, {3, 0, 0});
  Light* off = light(LightType::Point, {1, 0, 0});
  off->setEnabled(false);
  Light* hidden = light(LightType::Point, {1, 0, 0});
  hidden->gameObject()->setActive(false);
  Light* dark = light(LightType::Point, {1, 0, 0});
  dark->setIntensity(0);

  auto set = LightSet::gather({0, 0, 0});
  // Disabled, inactive and zero-intensity lights drop out. The sun leads although it is 50 away,
  // and far stays in at distance 100 despite its range of 10: range does not filter here.
  ASSERT_EQ(set.size(), 3u);
  EXPECT_EQ(set[0].type, LightType::Directional);
  EXPECT_EQ(set[1].position, near->transform()->position());
  EXPECT_EQ(set[2].position, far->transform()->position());
  EXPECT_EQ(LightSet::gather({0, 0, 0}, 2).size(), 2u);

  destroyImmediate(near->gameObject());
  off->setEnabled(true);
  set = LightSet::gather({0, 0, 0});
  ASSERT_EQ(set.size(), 3u);
  // The re-enabled light at distance 1 takes the place of the destroyed one, behind the sun.
  EXPECT_EQ(set[1].position, off->transform()->position());
  (void)sun;
}

TEST(LightSet, SpotPacksItsConeDirectionAndRadiance) {
  Runtime rt;
  Light* spot = light(LightType::Spot, {0, 2, 0}, 30);
  spot->transform()->setEulerAngles({90, 0, 0});  // pointing down
  spot->setSpotAngle(60);
  spot->setColor({1, 0.5f, 0});
  spot->setIntensity(0.6f);
  PackedLight p = LightSet::pack(*spot);
  EXPECT_NEAR(p.direction.y, -1.0f, 1e-5f);
  // The spot angle is the full cone, so 60 degrees packs the cosine of 30. A narrower inner cone
  // has the larger cosine.
  EXPECT_NEAR(p.cosOuter, std::cos(glm::radians(30.0f)), 1e-6f);
  EXPECT_GT(p.cosInner, p.cosOuter);
  // Colour times intensity: 0.5 * 0.6 gives the 0.3 of green.
  EXPECT_EQ(p.radiance, glm::vec3(0.6f, 0.3f, 0));
  EXPECT_EQ(p.range, 30.0f);
  spot->setSpotAngle(500);
  EXPECT_EQ(spot->spotAngle(), 179.0f);
}

TEST(Environment, FogAndDepthDarkeningFactors) {
  Environment env;
  EXPECT_EQ(env.fogFactor(1000), 0.0f);
  EXPECT_EQ(env.depthFactor(-500), 1.0f);
  env.fog = true;
  env.fogStart = 10;
  env.fogEnd = 110;
  EXPECT_EQ(env.fogFactor(5), 0.0f);
  // (60 - 10) / (110 - 10) is 0.5.
  EXPECT_FLOAT_EQ(env.fogFactor(60), 0.5f);
  EXPECT_EQ(env.fogFactor(200), 1.0f);
  env.depthDarkening = true;
  env.surfaceHeight = -2;
  env.darkeningPerMetre = 0.05f;
  EXPECT_EQ(env.depthFactor(0), 1.0f);
  // 20 m below the surface at -2, times 0.05 per metre, gives an exponent of -1.
  EXPECT_FLOAT_EQ(env.depthFactor(-22), std::exp(-1.0f));
  EXPECT_EQ(env.depthFactor(-1000), env.minBrightness);
}
