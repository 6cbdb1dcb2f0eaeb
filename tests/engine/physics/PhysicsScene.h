// Small builders for physics tests: a runtime with a world, floors, boxes and balls.
#pragma once
#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace physics_test {

using namespace engine;

struct PhysicsScene {
  Runtime rt;
  PhysicsWorld& world = PhysicsWorld::install(rt);

  void steps(int n) { rt.runFrames(n, Time::fixedDeltaTime()); }

  // A static slab whose top face lies at y = top.
  GameObject* floor(float top = 0.0f, int layer = 0) {
    GameObject* g = GameObject::create("floor");
    g->setLayer(layer);
    g->transform()->setPosition({0, top - 0.5f, 0});
    g->addComponent<BoxCollider>()->setSize({40, 1, 40});
    return g;
  }
  GameObject* box(glm::vec3 at, glm::vec3 size = glm::vec3(1), const char* name = "box", bool body = true) {
    GameObject* g = GameObject::create(name);
    g->transform()->setPosition(at);
    g->addComponent<BoxCollider>()->setSize(size);
    if (body) g->addComponent<Rigidbody>();
    return g;
  }
  GameObject* ball(glm::vec3 at, float radius = 0.5f, const char* name = "ball") {
    GameObject* g = GameObject::create(name);
    g->transform()->setPosition(at);
    g->addComponent<SphereCollider>()->setRadius(radius);
    g->addComponent<Rigidbody>();
    return g;
  }
};

}  // namespace physics_test
