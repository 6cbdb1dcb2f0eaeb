// Bounds of mesh renderers over object trees, re-centring children, and collider centres.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Utils/IUtils.h"

using namespace game;
using engine::GameObject;

namespace {

// Compares axis by axis within 0.001, so a failure names both the case and the axis that is off.
void expectNear(glm::vec3 got, glm::vec3 want, const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << what << " axis " << i;
}

// The position is local to the parent, and size is the full edge length: size 2 at (1, 2, 3) spans
// (0, 1, 2) to (2, 3, 4).
GameObject* cube(const char* name, glm::vec3 at, float size = 1.0f, GameObject* parent = nullptr) {
  GameObject* g = GameObject::create(name, parent);
  g->transform()->setLocalPosition(at);
  g->addComponent<engine::MeshRenderer>()->setMesh(engine::makeCube(size));
  return g;
}

GameObject* box(const char* name, glm::vec3 at, glm::vec3 size, GameObject* parent = nullptr) {
  GameObject* g = GameObject::create(name, parent);
  g->transform()->setLocalPosition(at);
  g->addComponent<engine::BoxCollider>()->setSize(size);
  return g;
}

// The world is installed on rt, so rt must stay declared first: members are initialised in
// declaration order.
class IUtilsBounds : public ::testing::Test {
 protected:
  engine::Runtime rt;
  engine::PhysicsWorld& world = engine::PhysicsWorld::install(rt);
};

TEST_F(IUtilsBounds, BoxOverTheRenderersOfATree) {
  struct Case {
    const char* what;
    // A builder instead of a ready object, so that each tree comes into being inside the loop,
    // after the previous one is destroyed.
    std::function<GameObject*()> build;
    glm::vec3 min, max;
  } cases[] = {
      {"one cube",
       [] {
         return cube("c", {1, 2, 3}, 2);
       },
       {0, 1, 2},
       {2, 3, 4}},
      {"children of an empty parent",
       [] {
         GameObject* p = GameObject::create("p");
         cube("a", {-2, 0, 0}, 1, p);
         cube("b", {3, 1, 0}, 1, p);
         return p;
       },
       {-2.5f, -0.5f, -0.5f},
       {3.5f, 1.5f, 0.5f}},
      {"an inactive child is left out",
       [] {
         GameObject* p = cube("p", {0, 0, 0});
         // If it counted, this child would stretch the box to x = 50.5.
         cube("off", {50, 0, 0}, 1, p)->setActive(false);
         return p;
       },
       {-0.5f, -0.5f, -0.5f},
       {0.5f, 0.5f, 0.5f}},
      {"a cube turned 45 degrees about y",
       [] {
         GameObject* c = cube("c", {0, 0, 0});
         // A unit cube's half diagonal in the xz plane is 0.5 * sqrt(2) = 0.70711, so x and z grow
         // while y stays at 0.5.
         c->transform()->setEulerAngles({0, 45, 0});
         return c;
       },
       {-0.70711f, -0.5f, -0.70711f},
       {0.70711f, 0.5f, 0.70711f}},
      {"only the object named Lightbeam is left out, not its children",
       [] {
         GameObject* p = GameObject::create("p");
         // The beam alone would span -5 to 5 on each axis. The expected box is that of the lens, 4
         // plus or minus 1 on x, which shows that the walk still goes below a skipped object.
         GameObject* beam = cube("Lightbeam", {0, 0, 0}, 10, p);
         cube("lens", {4, 0, 0}, 2, beam);
         return p;
       },
       {3, -1, -1},
       {5, 1, 1}},
  };
  for (const Case& c : cases) {
    GameObject* root = c.build();
    engine::Bounds b = IUtils::GetBounds(root);
    expectNear(b.min(), c.min, c.what);
    expectNear(b.max(), c.max, c.what);
    rt.destroyImmediate(root);
  }
}

// With nothing to enclose, the result keeps negative extents, so min (99999) lies above max
// (-99999). Callers must check for this before using the box as a size. A tree, a list and a null
// object all end the same way.
TEST_F(IUtilsBounds, WithoutACountingRendererTheBoxIsInverted) {
  GameObject* p = GameObject::create("p");
  cube("Lightbeam", {3, 3, 3}, 1, p);
  GameObject* empty[] = {p, nullptr, GameObject::create("bare")};
  for (engine::Bounds b : {IUtils::GetBounds(p), IUtils::GetBounds(empty), IUtils::GetBounds(nullptr)}) {
    EXPECT_EQ(b.center, glm::vec3(0.0f));
    EXPECT_EQ(b.extents, glm::vec3(-99999.0f));
  }
}

TEST_F(IUtilsBounds, ListOfObjectsSkipsNulls) {
  // Cube a reaches x -3.5 and y -0.5, cube b reaches y 5 and, being size 2, z -1 to 1. The union
  // takes the outermost value per axis.
  GameObject* list[] = {cube("a", {-3, 0, 0}), nullptr, cube("b", {0, 4, 0}, 2)};
  engine::Bounds b = IUtils::GetBounds(list);
  expectNear(b.min(), {-3.5f, -0.5f, -1}, "list");
  expectNear(b.max(), {1, 5, 1}, "list");
}

// Every child moves by minus (centre + offset), so with an offset the centre ends at minus it.
TEST_F(IUtilsBounds, CenterOnChildrensMovesTheChildrenByCentrePlusOffset) {
  struct Case {
    glm::vec3 parentScale, offset, shift;
  } cases[] = {
      {{1, 1, 1}, {0, 0, 0}, {2, 1, 0}},
      {{1, 1, 1}, {0, 0, 5}, {2, 1, 5}},
      {{2, 2, 2}, {0, 0, 0}, {2, 1, 0}},  // the centre is taken in the parent's own units
  };
  for (const Case& c : cases) {
    GameObject* parent = GameObject::create("ship");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setLocalScale(c.parentScale);
    // The children's centres (1, 0, 0) and (3, 2, 0) give a common centre of (2, 1, 0), the shift
    // expected when the offset is zero.
    GameObject* a = cube("a", {1, 0, 0}, 1, parent);
    cube("b", {3, 2, 0}, 1, parent);
    glm::vec3 shift = IUtils::centerOnChildrens(parent, c.offset);
    expectNear(shift, c.shift, "shift");
    // The returned shift is exactly what was subtracted from the child's local position, so a
    // caller can use it to undo the move.
    expectNear(a->transform()->localPosition(), glm::vec3(1, 0, 0) - c.shift, "moved child");
    // GetBounds works in world space, so the local point -offset is converted first. With offset
    // (0, 0, 5) and the parent at x = 10, the centre ends at (10, 0, -5).
    expectNear(IUtils::GetBounds(parent).center, parent->transform()->transformPoint(-c.offset),
               "new centre");
    rt.destroyImmediate(parent);
  }
}

TEST_F(IUtilsBounds, CenterOnChildrensWithoutChildrenChangesNothing) {
  // The object has a renderer of its own, but without children there is nothing to move, and the
  // offset is ignored too.
  GameObject* lone = cube("lone", {5, 0, 0});
  EXPECT_EQ(IUtils::centerOnChildrens(lone, {1, 1, 1}), glm::vec3(0.0f));
  EXPECT_EQ(lone->transform()->localPosition(), glm::vec3(5, 0, 0));
  EXPECT_EQ(IUtils::centerOnChildrens(nullptr), glm::vec3(0.0f));
}

// The mean is taken over the children's colliders, each weighted by its volume, so a big part
// pulls the centre towards itself.
TEST_F(IUtilsBounds, CenterOfObjectWeighsCollidersByVolume) {
  GameObject* parent = box("parent", {100, 0, 0}, {50, 50, 50});  // the parent's own collider does not count
  box("small", {0, 0, 0}, {1, 1, 1}, parent);
  GameObject* big = box("big", {9, 0, 0}, {2, 2, 2}, parent);  // volume 8
  // This box sits below a child and is inactive. If it had any weight, the y of the result would
  // rise above 0.
  box("under big", {0, 3, 0}, {1, 1, 1}, big)->setActive(false);
  // (100 * 1 + 109 * 8) / 9, a world point.
  expectNear(IUtils::GetCenterOfObject(parent), {108, 0, 0}, "weighted centre");

  GameObject* noColliders = GameObject::create("empty");
  GameObject::create("child", noColliders);
  EXPECT_EQ(IUtils::GetCenterOfObject(noColliders), glm::vec3(0.0f));
  // A collider on the object itself gives no centre: without children the result is zero, not (1,
  // 1, 1).
  EXPECT_EQ(IUtils::GetCenterOfObject(box("alone", {1, 1, 1}, {1, 1, 1})), glm::vec3(0.0f));
  EXPECT_EQ(IUtils::GetCenterOfObject(nullptr), glm::vec3(0.0f));
}

// Unlike GetCenterOfObject, this is a plain mean without volume weights: a (3 x 3 x 3) at the
// origin and c (1 x 1 x 1) at (4, 2, 0) give (2, 1, 0). Null entries and objects without a
// collider do not count in the divisor.
TEST_F(IUtilsBounds, CenterOfObjectsTakesTheFirstColliderOfEach) {
  GameObject* c = box("c", {4, 2, 0}, {1, 1, 1});
  c->addComponent<engine::SphereCollider>()->setRadius(30);  // a second collider is not read
  GameObject* list[] = {box("a", {0, 0, 0}, {3, 3, 3}), nullptr, GameObject::create("bare"), c};
  expectNear(IUtils::GetCenterOfObjects(list), {2, 1, 0}, "mean");
  // With no collider in the list the result is zero, so no division by a count of zero shows
  // through.
  GameObject* none[] = {nullptr, GameObject::create("bare")};
  EXPECT_EQ(IUtils::GetCenterOfObjects(none), glm::vec3(0.0f));
}

}  // namespace
