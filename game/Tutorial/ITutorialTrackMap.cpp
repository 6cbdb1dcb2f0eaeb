/*
 * Keeps a screen marker over a fixed world point: start() derives the point from the marker's
 * place if none is given, and lateUpdate() projects it back to the screen, after the frame's
 * updates have run.
 */
#include "game/Tutorial/ITutorialTrackMap.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void ITutorialTrackMap::start() {
  if (worldPos != glm::vec3(0.0f)) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // The point on the plane through the world's origin facing the camera.
  const engine::Transform* eye = camera->transform();
  // With the camera at (0, 0, -10) looking along +z, depth is 10.
  const float depth = glm::dot(-eye->position(), eye->forward());
  const glm::vec3 screen = transform()->position();
  worldPos = camera->screenToWorldPoint({screen.x, screen.y, depth});
}

void ITutorialTrackMap::lateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec3 screen = camera->worldToScreenPoint(worldPos);
  transform()->setPosition({screen.x, screen.y, 0.0f});
}

}  // namespace game
