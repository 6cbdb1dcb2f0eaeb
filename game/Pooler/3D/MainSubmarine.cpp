// Statics of the submarine body and its pose operations.
#include "game/Pooler/3D/MainSubmarine.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/World.h"

namespace game {

engine::Handle<MainSubmarine> MainSubmarine::instance;

// The run's state starts fresh with the run; a body made later in the same run keeps it.
void MainSubmarine::awake() { instance = this; }

void MainSubmarine::start() {
  SeaRun::current().steps.bodies.emplace_back(this);
  placeAt({0, 0, 0}, {0, 0, 0});
}

void MainSubmarine::update() {
  const engine::Transform* t = transform();
  MainSubmarineRun& r = run();
  r.deep = -10.0f * t->position().y;
  r.inversion = glm::dot(t->up(), glm::vec3(0, 1, 0));
  r.pitch = glm::dot(t->right(), glm::vec3(0, -1, 0));
  r.verticalSpeed = velocity().y;
}

void MainSubmarine::onDestroy() {
  if (instance.get() == this) instance = {};
}

void MainSubmarine::onDpartMapLoadFinish(const engine::Bounds& dpartBounds) {
  run().bounds = dpartBounds;
  // The parts ride on the body: their colliders become its shape.
  if (engine::GameObject* parts = World::dpartParentObject.get())
    parts->transform()->setParent(transform(), true);
  for (engine::Transform* t : gameObject()->getComponentsInChildren<engine::Transform>(true))
    t->gameObject()->setTag("self ship");
}

void MainSubmarine::placeAt(glm::vec3 position, glm::vec3 eulerAngles) {
  transform()->setPosition(position);
  transform()->setEulerAngles(eulerAngles);
  if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) {
    body->setVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
  }
}

glm::vec3 MainSubmarine::velocity() const {
  const auto* body = gameObject()->getComponent<engine::Rigidbody>();
  return body ? body->velocity() : glm::vec3(0.0f);
}

}  // namespace game
