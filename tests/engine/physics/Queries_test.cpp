/*
 * Checks ray casts, sphere overlaps and collider geometry against positions that can be worked out
 * by hand. Queries see a new collider or a changed size without a step, while the tests run one
 * step before they expect a changed transform to show. Expected hit lists are compared in order:
 * nearest first for rays, creation order for overlaps. The later tests cover closest points,
 * bounds, triangle meshes and shapes rebuilt after a change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using physics_test::PhysicsScene;

namespace {

// Three walls across +X at x = 2, 5 and 8 on layers 1, 2 and 3; the middle one is a trigger.
struct Walls : PhysicsScene {
  // Each wall is 1 m thick, so the faces met by a ray from the origin are at x = 1.5, 4.5 and 7.5.
  GameObject* walls[3];
  Walls() {
    const char* names[] = {"near", "middle", "far"};
    for (int i = 0; i < 3; ++i) {
      walls[i] = box({2.0f + 3.0f * i, 0, 0}, {1, 4, 4}, names[i], false);
      // Layers start at 1, which leaves layer 0 empty for the mask case that must find nothing.
      walls[i]->setLayer(i + 1);
    }
    walls[1]->getComponent<Collider>()->setTrigger(true);
  }
};

// Keeps the order of the hits, so comparing the names checks the sorting as well.
std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.collider->name());
  return out;
}

TEST(PhysicsQueries, RaysHonourLayerMasksLengthsAndTriggers) {
  Walls s;
  struct Case {
    uint32_t mask;
    float length;
    QueryTriggers triggers;
    std::vector<std::string> hits;
  };
  const Case cases[] = {
      {kAllLayers, kInfinity, QueryTriggers::Collide, {"near", "middle", "far"}},
      {kAllLayers, kInfinity, QueryTriggers::Ignore, {"near", "far"}},
      {~(1u << 1), kInfinity, QueryTriggers::Collide, {"middle", "far"}},
      {1u << 3, kInfinity, QueryTriggers::Collide, {"far"}},
      {kAllLayers, 1.4f, QueryTriggers::Collide, {}},  // stops short of the first face at 1.5
      {kAllLayers, 1.6f, QueryTriggers::Collide, {"near"}},
      {kAllLayers, 5.0f, QueryTriggers::Collide, {"near", "middle"}},
      {1u << 0, kInfinity, QueryTriggers::Collide, {}},
  };
  for (const Case& c : cases) {
    // The direction has length 2 on purpose: the length limit must count in metres, not in
    // multiples of the vector. Otherwise a limit of 1.4 would reach x = 2.8 and wrongly hit the
    // near wall.
    auto hits = s.world.raycastAll({0, 0, 0}, {2, 0, 0}, c.length, c.mask, c.triggers);
    EXPECT_EQ(names(hits), c.hits) << c.mask << " " << c.length;
    RaycastHit first;
    // The single cast must agree with the full list: it hits exactly when the list is not empty,
    // and returns the list's first entry.
    EXPECT_EQ(s.world.raycast({0, 0, 0}, {1, 0, 0}, &first, c.length, c.mask, c.triggers), !c.hits.empty());
    if (!c.hits.empty()) {
      EXPECT_EQ(first.collider->name(), c.hits.front());
    }
  }
}

TEST(PhysicsQueries, AHitGivesPointNormalDistanceAndBody) {
  PhysicsScene s;
  GameObject* box = s.box({0, 0, 10}, {2, 2, 2});
  box->transform()->setEulerAngles({0, 45, 0});
  RaycastHit hit;
  // The box was turned after its collider was made and no step has run, so the ray still meets the
  // unturned face at 10 - 1 = 9.
  EXPECT_NEAR(s.world.raycastAll({0, 0, 0}, {0, 0, 1})[0].distance, 9.0f,
              2e-3f);  // queries see the last step
  box->getComponent<Rigidbody>()->setUseGravity(false);
  s.steps(1);
  ASSERT_TRUE(s.world.raycast({0, 0, 0}, {0, 0, 1}, &hit));
  const float corner = 10.0f - std::sqrt(2.0f);  // the box meets the ray edge first
  EXPECT_NEAR(hit.distance, corner, 2e-3f);
  EXPECT_NEAR(hit.point.z, corner, 2e-3f);
  EXPECT_EQ(hit.rigidbody.get(), box->getComponent<Rigidbody>());

  // Half a metre to the right the ray misses the edge and strikes one slanted face, whose normal
  // is clear, unlike the one at the edge.
  ASSERT_TRUE(s.world.raycast({0.5f, 0, 0}, {0, 0, 1}, &hit));
  EXPECT_NEAR(hit.normal.x, std::sqrt(0.5f), 1e-3f);  // the face turned towards +X
  EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-3f);
  EXPECT_FALSE(s.world.raycast({0, 0, 0}, {0, 0, -1}, &hit));
  EXPECT_FALSE(s.world.raycast({0, 0, 0}, {0, 0, 0}, &hit));  // no direction, no hit
}

TEST(PhysicsQueries, SphereOverlapFindsTouchingCollidersOnTheMaskInCreationOrder) {
  Walls s;
  GameObject* ball = s.ball({3.5f, 0, 0}, 0.5f, "ball");
  ball->getComponent<Rigidbody>()->setUseGravity(false);
  // Hides the function of the same name above, which takes ray hits and not colliders.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->name());
    return out;
  };
  // The near wall ends at x = 2.5 and the middle one begins at 4.5, both exactly 1 m from the
  // centre. Touching therefore counts as overlap, and a radius of 0.9 leaves just the ball.
  EXPECT_EQ(names(s.world.overlapSphere({3.5f, 0, 0}, 1.0f)),
            (std::vector<std::string>{"near", "middle", "ball"}));
  EXPECT_EQ(names(s.world.overlapSphere({3.5f, 0, 0}, 0.9f)), (std::vector<std::string>{"ball"}));
  EXPECT_EQ(names(s.world.overlapSphere({3.5f, 0, 0}, 1.0f, 1u << 2)), (std::vector<std::string>{"middle"}));
  EXPECT_EQ(names(s.world.overlapSphere({3.5f, 0, 0}, 1.0f, kAllLayers, QueryTriggers::Ignore)),
            (std::vector<std::string>{"near", "ball"}));
  EXPECT_TRUE(s.world.overlapSphere({3.5f, 30, 0}, 1.0f).empty());
}

TEST(Colliders, ClosestPointAndBoundsFollowTheShapeAndItsPose) {
  PhysicsScene s;
  GameObject* g = GameObject::create("shapes");
  g->transform()->setPosition({1, 2, 3});
  g->transform()->setLocalScale({2, 2, 2});
  auto* box = g->addComponent<BoxCollider>();
  box->setSize({1, 2, 1});
  box->setCenter({0, 0.5f, 0});  // scaled: the box spans y 1..5, x 0..2
  // Outside the box the point is clamped on each axis: x drops from 10 to the face at 2, while y =
  // 4 and z = 3 are already within range and stay.
  EXPECT_EQ(box->closestPoint({10, 4, 3}), glm::vec3(2, 4, 3));
  EXPECT_EQ(box->closestPoint({1, 3, 3}), glm::vec3(1, 3, 3));  // inside: the point itself
  Aabb b = box->bounds();
  EXPECT_NEAR(b.min.y, 1.0f, 1e-5f);
  EXPECT_NEAR(b.max.y, 5.0f, 1e-5f);
  EXPECT_NEAR(b.max.x, 2.0f, 1e-5f);

  GameObject* h = GameObject::create("capsule");
  auto* cap = h->addComponent<CapsuleCollider>();
  cap->setRadius(0.5f);
  cap->setHeight(3.0f);
  // Direction 2 lays the capsule along Z. The height includes the round ends, so the straight part
  // runs from z = -1 to 1 and the tips are at ±1.5.
  cap->setDirection(2);
  const glm::vec3 p = cap->closestPoint({0, 5, 1});
  EXPECT_NEAR(p.y, 0.5f, 1e-5f);
  EXPECT_NEAR(p.z, 1.0f, 1e-5f);
  EXPECT_NEAR(cap->closestPoint({0, 0, 9}).z, 1.5f, 1e-5f);
  EXPECT_NEAR(cap->bounds().max.z, 1.5f, 1e-4f);

  GameObject* sp = GameObject::create("sphere");
  sp->transform()->setPosition({0, 0, -5});
  auto* sphere = sp->addComponent<SphereCollider>();
  // No radius is set, so this also fixes the default of 0.5.
  EXPECT_NEAR(glm::length(sphere->closestPoint({0, 3, -5}) - glm::vec3(0, 0.5f, -5)), 0.0f, 1e-5f);

  box->setEnabled(false);
  EXPECT_EQ(box->bounds().size(), glm::vec3(0));  // a disabled collider has no bounds
}

// A unit cube around the origin. Bits 0, 1 and 2 of the vertex number choose the sign of x, y and
// z, so vertex 3 is (0.5, 0.5, -0.5). The twelve triangles are wound counter-clockwise seen from
// outside, which makes their normals point outwards; keep that order when editing the indices.
std::shared_ptr<ColliderMesh> cubeMesh() {
  auto m = std::make_shared<ColliderMesh>();
  for (int i = 0; i < 8; ++i)
    m->vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  m->indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  return m;
}

TEST(Colliders, MeshesCollideAsHullsOrStaticTrianglesAndCombineIntoOne) {
  PhysicsScene s;
  // A floor of two combined cube meshes, side by side along X.
  auto cube = cubeMesh();
  // Each matrix scales first and then moves, giving slabs over x -2 to 0 and 0 to 2. The counts
  // below are twice the cube's 8 vertices and 36 indices, so shared corners are not merged.
  auto floorMesh = std::make_shared<ColliderMesh>(
      ColliderMesh::combine({{cube.get(), glm::scale(glm::translate(glm::mat4(1), {-1, 0, 0}), {2, 1, 2})},
                             {cube.get(), glm::scale(glm::translate(glm::mat4(1), {1, 0, 0}), {2, 1, 2})}}));
  EXPECT_EQ(floorMesh->name, "Collider Mesh");
  EXPECT_EQ(floorMesh->vertices.size(), 16u);
  EXPECT_EQ(floorMesh->indices.size(), 72u);
  GameObject* floor = GameObject::create("floor");
  floor->transform()->setPosition({0, -0.5f, 0});
  floor->addComponent<MeshCollider>()->setMesh(floorMesh);

  GameObject* rock = GameObject::create("rock");
  // Over the second slab, so that the rock comes to rest only if the combined part collides too.
  rock->transform()->setPosition({1.2f, 2, 0});
  auto* hull = rock->addComponent<MeshCollider>();
  hull->setMesh(cube);
  hull->setConvex(true);
  rock->addComponent<Rigidbody>();
  s.steps(150);
  EXPECT_NEAR(rock->transform()->position().y, 0.5f, 0.03f);

  RaycastHit hit;
  // The settled rock reaches to about x = 1.7 and the floor to 2, so a ray at 1.8 passes the rock
  // and meets the floor.
  ASSERT_TRUE(s.world.raycast({1.8f, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider->name(), "floor");
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(floor->getComponent<Collider>()->closestPoint({1.5f, 3, 0.2f}).y, 0.0f, 1e-5f);
  const Transform* rt = rock->transform();
  // Both points go through the rock's own transform, so a small shift or tilt after landing does
  // not matter: from local x = 5 the nearest point is on the face at 0.5.
  EXPECT_NEAR(
      glm::length(hull->closestPoint(rt->transformPoint({5, 0.1f, 0})) - rt->transformPoint({0.5f, 0.1f, 0})),
      0.0f, 0.02f);

  // Triangles pointing past the vertices are dropped, not read.
  auto broken = std::make_shared<ColliderMesh>(*cube);
  // Added to a copy, because the rock's hull still shares the original cube. Index 99 is far past
  // the eight vertices, and the intact triangles must go on colliding.
  broken->indices.insert(broken->indices.end(), {0, 1, 99});
  GameObject* odd = GameObject::create("odd");
  odd->transform()->setPosition({0, 0, 20});
  odd->addComponent<MeshCollider>()->setMesh(broken);
  ASSERT_TRUE(s.world.raycast({0, 5, 20}, {0, -1, 0}, &hit));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
}

TEST(Colliders, ChangingSizeOrScaleRebuildsTheShape) {
  PhysicsScene s;
  GameObject* g = s.box({0, 0, 0}, {1, 1, 1}, "box", false);
  auto* box = g->getComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(s.world.raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
  // No step follows, so the next cast must see the new size at once.
  box->setSize({1, 3, 1});
  ASSERT_TRUE(s.world.raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);
  // Scale multiplies the size: 3 m high times 2 puts the top at y = 3. The later move by 1 makes
  // it 4, still below the ray's start at 5.
  g->transform()->setLocalScale({1, 2, 1});
  s.steps(1);
  ASSERT_TRUE(s.world.raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-4f);
  g->transform()->setPosition({0, 1, 0});  // a moved static collider follows
  s.steps(1);
  ASSERT_TRUE(s.world.raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_NEAR(hit.point.y, 4.0f, 1e-4f);
}

}  // namespace
