/*
 * Turns the primary pointer into icon taps and map drags, once per frame in update. Both need the
 * pointer's ray to hit a collider outside the user interface. lastPonitPos and lastMapPos carry a
 * drag from one frame to the next, and zero in lastPonitPos means that no drag is running.
 */
#include "game/Crafts/CraftCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"
#include "game/Crafts/CraftShipIcon.h"
#include "game/Utils/PrimaryPointer.h"

namespace game::Vornak {

namespace {

// The ray's hit under the pointer, none over the user interface.
bool hitUnderPointer(const engine::Camera* camera, glm::vec2 pointer, engine::RaycastHit& hit) {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
  if (!camera || !physics || engine::ui::EventSystem::isPointerOverUi()) return false;
  const engine::Ray ray = camera->screenPointToRay(pointer);
  return physics->raycast(ray.origin, ray.direction, &hit);
}

}  // namespace

void CraftCamera::start() {
  camera = gameObject()->getComponent<engine::Camera>();
  lastMapPos = transform()->localPosition();
}

bool CraftCamera::getMouseVector(glm::vec3& point) {
  engine::RaycastHit hit;
  if (!hitUnderPointer(camera.get(), PrimaryPointer::read().position, hit)) return false;
  point = hit.point;
  return true;
}

void CraftCamera::moveMap(glm::vec2 pointer) {
  const engine::Camera* cam = camera.get();
  if (!cam) return;
  // The first frame of a drag takes the pointer as its own start, so the offset is zero and the
  // map doesn't jump.
  if (lastPonitPos == glm::vec2(0.0f)) lastPonitPos = pointer;
  // The negative factor makes the map follow the pointer: 100 pixels to the right at
  // orthographicSize 5 give 100 x 5 x -0.005 = -2.5, so the camera moves left.
  const glm::vec2 d = (pointer - lastPonitPos) * cam->orthographicSize * kPanPerPixel;
  const glm::vec3 moved = lastMapPos + glm::vec3(d.x, d.y, 0.0f);
  transform()->setLocalPosition(moved);
  lastPonitPos = pointer;
  lastMapPos = moved;
}

void CraftCamera::update() {
  const PrimaryPointer pointer = PrimaryPointer::read();
  // A drag ends with the release wherever it happens.
  if (pointer.up || !pointer.held) lastPonitPos = glm::vec2(0.0f);
  engine::RaycastHit hit;
  // Leaving here mid-drag keeps lastPonitPos, so when the pointer comes back still held, the map
  // catches up the whole distance.
  if (!hitUnderPointer(camera.get(), pointer.position, hit)) return;
  // The collider may sit on a child of the icon, so the search climbs the parents and stops at the
  // first CraftShipIcon.
  if (pointer.down)
    if (const engine::Collider* collider = hit.collider.get();
        collider && collider->gameObject()->tag() == kIconTag)
      for (engine::Transform* t = collider->transform(); t; t = t->parent())
        if (CraftShipIcon* icon = t->gameObject()->getComponent<CraftShipIcon>()) {
          icon->onShipIconClick();
          break;
        }
  if (pointer.held && !pointer.up) moveMap(pointer.position);
}

}  // namespace game::Vornak
