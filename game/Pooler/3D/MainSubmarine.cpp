// Statics of the submarine body and its pose operations.
#include "game/Pooler/3D/MainSubmarine.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/World.h"

namespace game {

engine::Handle<MainSubmarine> MainSubmarine::instance;
float MainSubmarine::speed = 0;
float MainSubmarine::deep = 0;
float MainSubmarine::verticalSpeed = 0;
float MainSubmarine::pitch = 0;
float MainSubmarine::inversion = 1;
float MainSubmarine::seaLevel = 0;
bool MainSubmarine::isRunSurface = false;
float MainSubmarine::forwardForce = 0;
int MainSubmarine::forward = 1;
int MainSubmarine::lightLevel = 0;
glm::vec4 MainSubmarine::lightColor{1, 1, 1, 1};
glm::vec3 MainSubmarine::weightCenter{0, 0, 0};
engine::Bounds MainSubmarine::bounds;
float MainSubmarine::fireAngle = 0;
float MainSubmarine::tonnage = 0;

void MainSubmarine::resetStatics() {
  speed = deep = verticalSpeed = pitch = seaLevel = forwardForce = fireAngle = tonnage = 0;
  inversion = 1;
  isRunSurface = false;
  forward = 1;
  lightLevel = 0;
  lightColor = {1, 1, 1, 1};
  weightCenter = {0, 0, 0};
  bounds = {};
}

void MainSubmarine::awake() {
  instance = this;
  resetStatics();
  forwardForceBlocks.clear();
  sideForceBlocks.clear();
  baseResistance = sideForce = 0;
}

void MainSubmarine::start() { placeAt({0, 0, 0}, {0, 0, 0}); }

void MainSubmarine::update() {
  const engine::Transform* t = transform();
  deep = -10.0f * t->position().y;
  inversion = glm::dot(t->up(), glm::vec3(0, 1, 0));
  pitch = glm::dot(t->right(), glm::vec3(0, -1, 0));
  verticalSpeed = velocity().y;
}

void MainSubmarine::onDestroy() {
  if (instance.get() == this) instance = {};
}

void MainSubmarine::onDpartMapLoadFinish(const engine::Bounds& dpartBounds) {
  bounds = dpartBounds;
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
