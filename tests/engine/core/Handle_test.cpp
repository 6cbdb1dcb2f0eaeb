#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

struct Marker : Component {};

TEST(Handle, ADestroyedObjectReadsNullAtTheEndOfTheFrameNotBefore) {
  Runtime rt;
  GameObject* shell = GameObject::create("shell");
  Handle<GameObject> object = shell;
  Handle<Marker> marker = shell->addComponent<Marker>();
  Handle<Transform> transform = shell->transform();

  rt.destroy(shell);
  EXPECT_TRUE(object);
  EXPECT_TRUE(object->isDestroying());
  EXPECT_TRUE(marker);

  rt.runFrame(0.01f);
  EXPECT_FALSE(object);
  EXPECT_FALSE(marker);
  EXPECT_FALSE(transform);
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_TRUE(object == nullptr);
}

TEST(Handle, AReusedSlotDoesNotReviveAnOldHandle) {
  Runtime rt;
  Handle<GameObject> old = GameObject::create("old");
  const HandleId oldId = old.id();
  ASSERT_TRUE(rt.destroyImmediate(old.get()));

  // Freed slots are reused, so some new object takes the old index with a newer generation.
  std::vector<Handle<GameObject>> fresh;
  for (int i = 0; i < 4; ++i) fresh.emplace_back(GameObject::create("new"));
  bool reused = false;
  for (auto& h : fresh)
    for (HandleId id : {h.id(), h->transform()->handleId()}) reused |= id.index == oldId.index;
  EXPECT_TRUE(reused);
  EXPECT_FALSE(old);
  for (auto& h : fresh) EXPECT_TRUE(h);
}

TEST(Handle, DestroyingAComponentLeavesItsObject) {
  Runtime rt;
  GameObject* host = GameObject::create("host");
  Handle<Marker> marker = host->addComponent<Marker>();
  rt.destroy(marker.get());
  rt.runFrame(0.01f);
  EXPECT_FALSE(marker);
  EXPECT_EQ(host->getComponent<Marker>(), nullptr);
  EXPECT_NE(host->transform(), nullptr);
}

TEST(Handle, ATransformCannotBeDestroyedOnItsOwn) {
  Runtime rt;
  GameObject* host = GameObject::create("host");
  EXPECT_FALSE(rt.destroyImmediate(host->transform()));
  rt.destroy(host->transform());
  rt.runFrame(0.01f);
  EXPECT_NE(host->transform(), nullptr);
}

TEST(Handle, NullHandlesCompareEqual) {
  Handle<GameObject> a, b = nullptr;
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a);
  EXPECT_TRUE(a.id().isNull());
}

}  // namespace
