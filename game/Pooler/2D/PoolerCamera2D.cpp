/*
 * Keeps two things between frames: currentSize, the zoom last applied, and lastPonitPos, the
 * pointer at the last drag step. Zooming is skipped while the zoom bar is dragged, but dragging
 * the view still works then.
 */
#include "game/Pooler/2D/PoolerCamera2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/Utils/CameraMove.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/IZoomBar.h"
#include "game/World.h"

namespace game {

using engine::Input;

bool PoolerCamera2D::IsScrolling() const { return Input::getAxis("Mouse ScrollWheel") != 0.0f; }

void PoolerCamera2D::start() { Vornak::CameraMove::adoptCamera(*this, mainCamera.get(), currentSize); }

void PoolerCamera2D::update() {
  const Vornak::IZoomBar* bar = Vornak::IZoomBar::instance.get();
  if (!bar || !bar->IsDragging()) {
    if (World::activeCamera > 1) return;  // the 3D view is the main view
    zoom();
  }
  drag();
}

void PoolerCamera2D::zoom() {
  if (IUtils::isPointGUI()) return;
  const float w = Input::getAxis("Mouse ScrollWheel") * scrollSpeed;
  engine::Camera* c = mainCamera.get();
  if (w == 0.0f || !c) return;
  // A positive wheel step shrinks the size and so zooms in: at size 5, a step of 0.1 gives 4.9.
  currentSize = std::clamp(currentSize - w, minOrthoSize, maxOrthoSize);
  c->orthographicSize = currentSize;
}

void PoolerCamera2D::drag() {
  const int touches = Input::touchCount();
  const bool dragging = touches == 2 || Input::getMouseButton(1);
  engine::Camera* c = mainCamera.get();
  if (c && dragging && !IUtils::isPointGUI()) {
    const glm::vec2 p = touches > 0 ? Input::getTouch(0).position : Input::mousePosition();
    const glm::vec3 pointer(p, 0.0f);
    // The first frame of a drag only records the pointer, otherwise the camera would jump by its
    // whole distance from (0, 0).
    if (lastPonitPos == glm::vec3(0.0f)) lastPonitPos = pointer;
    c->gameObject()->transform()->translate((pointer - lastPonitPos) * kDragFactor, engine::Space::Self);
    lastPonitPos = pointer;
  }
  const bool firstUp = touches > 0 && (Input::getTouch(0).phase == engine::TouchPhase::Ended ||
                                       Input::getTouch(0).phase == engine::TouchPhase::Canceled);
  // Tested outside the drag block, so a release over the GUI also ends the drag and the next one
  // starts afresh.
  if (firstUp || Input::getMouseButtonUp(1)) lastPonitPos = glm::vec3(0.0f);
}

}  // namespace game
