/*
 * Moves one shared marker over the sea and keeps a screen text above it showing the range to the
 * submarine. The static calls work through `instance`, set in awake and cleared in onDestroy, and
 * do nothing while it is empty. The camera is picked up in start; until one is found, setPosition
 * moves the marker but leaves the text alone.
 */
#include "game/Pooler/3D/ShellTargetPlane.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Gui/InstrumentKit.h"

namespace game {

engine::Handle<ShellTargetPlane> ShellTargetPlane::instance;

void ShellTargetPlane::awake() { instance = this; }

void ShellTargetPlane::start() {
  // The 3D view's camera: the scene's "MainCamera" draws the 2D block view.
  if (const SubCamera* camera = SubCamera::instance.get()) Camera3D = camera->camera3D;
  show(false);
}

void ShellTargetPlane::onDestroy() {
  // Clears the handle only if it still points here, so a newer marker that has taken over stays
  // registered.
  if (instance.get() == this) instance = {};
}

std::string ShellTargetPlane::distanceText(float a) {
  // Exactly 1200 still reads in metres; 3400 gives "[3.4km]".
  return a > 1200 ? "[" + InstrumentKit::fixed(a * 0.001f, 1) + "km]"
                  : "[" + InstrumentKit::fixed(a, 0) + "m]";
}

void ShellTargetPlane::show(bool s) {
  ShellTargetPlane* self = instance.get();
  if (s || !self) return;
  self->transform()->setPosition(kParked);
  if (engine::ui::Text* text = self->distanceTxt.get()) text->transform()->setPosition(kParked);
}

void ShellTargetPlane::setPosition(glm::vec3 p) {
  ShellTargetPlane* self = instance.get();
  if (!self) return;
  // The height of the given point is dropped, so the marker stays just above sea level.
  const glm::vec3 marker(p.x, kMarkerHeight, p.z);
  self->transform()->setPosition(marker);
  engine::ui::Text* text = self->distanceTxt.get();
  const engine::Camera* camera = self->Camera3D.get();
  if (!text || !camera) return;
  const engine::Transform* eye = camera->transform();
  // A point behind the camera can still project to a position on the screen, so the text is
  // switched off there.
  if (glm::dot(eye->forward(), marker - eye->position()) <= 0) {
    text->gameObject()->setActive(false);
    return;
  }
  text->gameObject()->setActive(true);
  // One world unit counts as 10 game metres: 42 units read "[420m]". Without a submarine the text
  // shows 0.
  float a = 0;
  if (const MainSubmarine* sub = MainSubmarine::instance.get())
    a = 10 * glm::distance(marker, sub->transform()->position());
  const glm::vec3 screen = camera->worldToScreenPoint(marker + glm::vec3(0, self->distanceTxtHeight, 0));
  text->transform()->setPosition({screen.x, screen.y, 0});
  text->setText(distanceText(a));
}

}  // namespace game
