/*
 * Checks the wave function on its own, then the grid mesh built from it, then the scene component
 * that serves both to the game. Displacement takes a rest point and tells where its particle goes,
 * while height takes a point in the world and has to find the particle now above it. Most tests
 * here play these two directions against each other. Expected values for single waves are worked
 * out by hand with k = 1.
 */
#include "engine/water/GerstnerWaves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/water/WaterSurface.h"
#include "engine/water/WaterSurfaceMesh.h"

using namespace engine;

namespace {
constexpr float kPi = 3.14159265f;

// Wavelength 2 pi gives k = 1, so the phase is simply x - w t.
GerstnerWave unitWave(float amplitude, float steepness, float speed, glm::vec2 dir = {1, 0}) {
  return {.direction = dir,
          .wavelength = 2 * kPi,
          .amplitude = amplitude,
          .steepness = steepness,
          .speed = speed};
}

// The three waves run in different directions with high steepness, so particles move far sideways
// on both axes. The directions are not unit length; the wave code normalises them.
GerstnerWaves choppySea() {
  return GerstnerWaves({
      {.direction = {1, 0.3f}, .wavelength = 18, .amplitude = 0.8f, .steepness = 0.9f},
      {.direction = {-0.4f, 1}, .wavelength = 7, .amplitude = 0.3f, .steepness = 0.8f, .speed = 2},
      {.direction = {0.7f, -0.7f}, .wavelength = 3.5f, .amplitude = 0.1f, .steepness = 1.0f},
  });
}
}  // namespace

TEST(GerstnerWaves, DisplacementFollowsTheWaveFormula) {
  // The frequency is sqrt(g * k) and the speed sqrt(g / k); with k = 1 both are sqrt(9.81), about
  // 3.13.
  const float omegaDeep = std::sqrt(9.81f);  // k = 1
  struct Case {
    const char* what;
    std::vector<GerstnerWave> waves;
    float x, z, t;
    glm::vec3 expected;
  };
  // With k = 1 a single wave moves a particle by Q cos(p) along its direction and by A sin(p)
  // upwards, where p = x - c t. For the moving crest, x = pi / 2 + 3 and c t = 2 * 1.5 = 3 leave p
  // = pi / 2, the top. For speed 0, t = pi / (2 omega) gives p = -pi / 2, the trough at -0.5. Two
  // waves of steepness 1 get a Q of 0.5 each.
  const Case cases[] = {
      {"at a phase of zero the particle leans forward by Q / k",
       {unitWave(0.5f, 0.5f, 2)},
       0,
       0,
       0,
       {0.5f, 0, 0}},
      {"a quarter wave on it stands at the crest", {unitWave(0.5f, 0.5f, 2)}, kPi / 2, 0, 0, {0, 0.5f, 0}},
      {"the crest moves on with speed c",
       {unitWave(0.5f, 0.5f, 2)},
       kPi / 2 + 2 * 1.5f,
       0,
       1.5f,
       {0, 0.5f, 0}},
      {"speed 0 takes deep water's sqrt(g / k)",
       {unitWave(0.5f, 0, 0)},
       0,
       0,
       kPi / (2 * omegaDeep),
       {0, -0.5f, 0}},
      {"the direction is normalised and turns the lean", {unitWave(0.5f, 1, 2, {0, 3})}, 0, 0, 0, {0, 0, 1}},
      {"steepness is shared among the waves",
       {unitWave(0.5f, 1, 2), unitWave(0.25f, 1, 2, {0, 1})},
       0,
       0,
       0,
       {0.5f, 0, 0.5f}},
      {"steepness above 1 is held at 1", {unitWave(0.5f, 3, 2)}, 0, 0, 0, {1, 0, 0}},
      {"a wave without length is left out", {{.wavelength = 0, .amplitude = 5}}, 1, 1, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    glm::vec3 d = GerstnerWaves(c.waves).displacement(c.x, c.z, c.t);
    EXPECT_NEAR(d.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(d.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(d.z, c.expected.z, 1e-4f);
  }
}

TEST(GerstnerWaves, HeightIsTheSurfaceOverThePointNotUnderTheRestPoint) {
  GerstnerWaves sea = choppySea();
  for (float t : {0.0f, 1.7f, 40.0f})
    for (float x = -20; x <= 20; x += 3.1f)
      for (float z = -20; z <= 20; z += 4.3f) {
        glm::vec3 d = sea.displacement(x, z, t);
        // The particle resting at (x, z) now stands at (x + d.x, z + d.z), so the height asked for
        // there must be its own d.y. Asking at (x, z) would find a different particle.
        ASSERT_NEAR(sea.height(x + d.x, z + d.z, t), d.y, 1e-4f) << x << " " << z << " " << t;
      }
  // A single steep wave: its crest leans forward, so the height over the rest point differs.
  GerstnerWaves one({unitWave(0.5f, 0.9f, 2)});
  // The particle resting at pi / 4 rises to 0.5 sin(pi / 4), about 0.35, but leans forward by
  // about 0.64. The one now above pi / 4 rested near -0.11 and is at about -0.05, so the two
  // answers differ by roughly 0.4.
  EXPECT_GT(std::fabs(one.height(kPi / 4, 0, 0) - one.displacement(kPi / 4, 0, 0).y), 0.05f);
}

TEST(GerstnerWaves, FlatSeaIsZeroWithAnUpwardNormal) {
  // No waves at all: the sums are empty, and the results must be exact rather than merely close.
  GerstnerWaves flat;
  EXPECT_EQ(flat.height(12, -3, 5), 0.0f);
  EXPECT_EQ(flat.normal(12, -3, 5), glm::vec3(0, 1, 0));
}

TEST(WaterSurfaceMesh, VertexHeightsAreTheWaveFunction) {
  GerstnerWaves sea = choppySea();
  WaterSurfaceMesh mesh(40.0f, 40);
  const float t = 3.25f;
  mesh.build(sea, t, {101.3f, -7.9f});
  // 40 cells a side need 41 vertices a side. The assert guards the indexing in the loops below.
  ASSERT_EQ(mesh.positions().size(), 41u * 41u);
  // Two triangles, or six indices, for each cell.
  EXPECT_EQ(mesh.indices().size(), 40u * 40u * 6u);
  // Centred on the snapped centre (101, -8), spacing 1.
  EXPECT_EQ(mesh.origin(), glm::vec2(81, -28));
  for (int iz = 0; iz <= 40; ++iz)
    for (int ix = 0; ix <= 40; ++ix) {
      glm::vec2 rest = mesh.restPoint(ix, iz);
      glm::vec3 v = mesh.positions()[static_cast<size_t>(mesh.vertexIndex(ix, iz))];
      // The rest point is a 2D vector on the ground plane, so its y is the world's z.
      glm::vec3 expected = glm::vec3(rest.x, 0, rest.y) + sea.displacement(rest.x, rest.y, t);
      ASSERT_NEAR(glm::distance(v, expected), 0.0f, 2e-5f);
      ASSERT_NEAR(sea.height(v.x, v.z, t), v.y, 1e-4f);
    }
}

TEST(WaterSurfaceMesh, NormalsAreSquareToTheSurface) {
  GerstnerWaves sea = choppySea();
  // The spacing is 10 / 200 = 0.05, short against the smallest wavelength of 3.5.
  WaterSurfaceMesh mesh(10.0f, 200);  // fine grid: finite differences approach the tangents
  mesh.build(sea, 0.6f);
  const auto& p = mesh.positions();
  // Starting at 10 and stopping below 200 keeps the neighbours at plus and minus one inside the
  // grid, whose last index is 200.
  for (int iz = 10; iz < 200; iz += 37)
    for (int ix = 10; ix < 200; ix += 41) {
      glm::vec3 n = mesh.normals()[static_cast<size_t>(mesh.vertexIndex(ix, iz))];
      glm::vec2 rest = mesh.restPoint(ix, iz);
      // Unlike height, normal is asked with the rest point and not with the displaced position.
      EXPECT_NEAR(glm::distance(n, sea.normal(rest.x, rest.y, 0.6f)), 0.0f, 1e-5f);
      // Differences between displaced neighbours on both sides approximate the surface's tangents,
      // and a correct normal is at right angles to both.
      glm::vec3 du = p[mesh.vertexIndex(ix + 1, iz)] - p[mesh.vertexIndex(ix - 1, iz)];
      glm::vec3 dv = p[mesh.vertexIndex(ix, iz + 1)] - p[mesh.vertexIndex(ix, iz - 1)];
      EXPECT_GT(n.y, 0.0f);
      EXPECT_NEAR(glm::dot(n, glm::normalize(du)), 0.0f, 0.01f);
      EXPECT_NEAR(glm::dot(n, glm::normalize(dv)), 0.0f, 0.01f);
    }
}

TEST(WaterSurface, GameQueriesReadTheSeaDrawnThisFrame) {
  Runtime rt;
  auto material = std::make_shared<WaterMaterial>(WaterMaterial{.waves = choppySea()});
  GameObject* sea = GameObject::create("Ocean");
  sea->transform()->setPosition({0, -2, 0});
  auto* surface = sea->addComponent<WaterSurface>(material, 20.0f, 20);
  // Moves the clock off zero, so a query that ignored the time would disagree with the mesh.
  rt.runFrames(7, 0.05f);
  const WaterSurfaceMesh& mesh = surface->buildMesh(Time::time(), {0, 0});
  // heightAt is given no time here, so it must use the same clock value that was passed to
  // buildMesh. The object's height of -2 has to be in both results as well.
  for (glm::vec3 v : mesh.positions()) ASSERT_NEAR(surface->heightAt(v.x, v.z), v.y, 1e-4f);

  // Made without a material, so there are no waves to read, and the height is that of the object
  // itself, 0.
  WaterSurface* flat = GameObject::create("Flat")->addComponent<WaterSurface>();
  EXPECT_EQ(flat->heightAt(5, 5), 0.0f);
}
