// The distance culler: hidden exactly beyond its threshold from the camera, by renderers or by
// layer, and measured from one point whether shown or hidden.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Pooler/3D/HideWhenOutOfCameraRange.h"

namespace {

using game::HideMethod;
using game::HideWhenOutOfCameraRange;

// The constructor body already creates objects, which works because the member `rt` is built
// before that body runs. The camera keeps its default position, so an object's z is also its
// distance from the eye.
struct Culling : ::testing::Test {
  Culling() {
    engine::GameObject* eye = engine::GameObject::create("camera");
    eye->setTag("MainCamera");
    camera = eye->addComponent<engine::Camera>();
    // Bit 15 is cleared from the mask, so whatever is moved to layer 15 is no longer drawn by this
    // camera. That is how the SwitchLayer method hides things.
    camera->cullingMask = ~(1u << 15);
  }
  // An object with a unit cube around `centre` (its own space) and a child renderer.
  HideWhenOutOfCameraRange* object(glm::vec3 at, glm::vec3 centre, HideMethod method) {
    engine::GameObject* o = engine::GameObject::create("far");
    o->transform()->setPosition(at);
    o->addComponent<engine::MeshRenderer>()->setMesh(engine::makeCube(0.1f));
    auto mesh = engine::makeCube(1.0f);
    // The vertices are shifted instead of the transform, so the centre of the mesh and the origin
    // of the object can lie at different distances from the camera.
    std::vector<glm::vec3> v = mesh->vertices();
    for (glm::vec3& p : v) p += centre;
    mesh->setVertices(v);
    o->getComponent<engine::MeshRenderer>()->setMesh(mesh);
    engine::GameObject* child = engine::GameObject::create("child");
    child->transform()->setParent(o->transform(), false);
    child->addComponent<engine::MeshRenderer>()->setMesh(engine::makeCube(0.1f));
    auto* h = o->addComponent<HideWhenOutOfCameraRange>();
    h->hideMethod = method;
    return h;
  }
  void frame() { rt.runFrames(1, 0.02f); }
  engine::Runtime rt;
  engine::Camera* camera = nullptr;
};

TEST_F(Culling, ShownAtTheThresholdHiddenJustBeyondByRenderersOrLayer) {
  struct Case {
    float distance;
    HideMethod method;
    bool hidden;
  };
  // The threshold itself still counts as near: 350 is shown and 350.01 is hidden, under both
  // methods.
  for (const Case c : {Case{350, HideMethod::DisableRenderer, false},
                       {350.01f, HideMethod::DisableRenderer, true},
                       {350, HideMethod::SwitchLayer, false},
                       {350.01f, HideMethod::SwitchLayer, true}}) {
    HideWhenOutOfCameraRange* h = object({0, 0, c.distance}, {0, 0, 0}, c.method);
    frame();
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(h->isCurrentlyHidden(), c.hidden);
    engine::GameObject* child = h->gameObject()->child(0);
    if (c.method == HideMethod::DisableRenderer) {
      EXPECT_EQ(child->getComponent<engine::MeshRenderer>()->enabled(), !c.hidden);
      // Each method must leave the other's means alone: disabling renderers keeps the layer at 0,
      // and switching layers keeps the renderer enabled.
      EXPECT_EQ(child->layer(), 0);
    } else {
      EXPECT_EQ(child->layer(), c.hidden ? 15 : 0);
      EXPECT_TRUE(child->getComponent<engine::MeshRenderer>()->enabled());
    }
    h->transform()->setPosition({0, 0, 10});
    frame();
    EXPECT_FALSE(h->isCurrentlyHidden()) << "coming near shows it again";
    EXPECT_TRUE(child->getComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(child->layer(), 0);
    engine::destroyImmediate(h->gameObject());
  }
}

TEST_F(Culling, ACentreBeyondAndAnOriginWithinStaysHiddenFrameAfterFrame) {
  // The origin at 345 is within 350, but the cube's centre is at 345 + 10 = 355, beyond it.
  HideWhenOutOfCameraRange* h = object({0, 0, 345}, {0, 0, 10}, HideMethod::DisableRenderer);
  // One frame would not be enough: a culler that measured from the centre while shown and from the
  // origin while hidden would flip back on the next frame.
  for (int i = 0; i < 5; ++i) {
    frame();
    EXPECT_TRUE(h->isCurrentlyHidden()) << "frame " << i;
  }
  // The centre is now at 330 + 10 = 340.
  h->transform()->setPosition({0, 0, 330});  // the centre comes within: moving objects are followed
  frame();
  EXPECT_FALSE(h->isCurrentlyHidden());
}

}  // namespace
