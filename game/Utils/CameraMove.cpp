/*
 * Zooms the main camera by changing its orthographic size and pans by moving this component's own
 * transform. The start step takes the camera's present size as the zoom level, and each update
 * then applies the wheel first and the movement axes second.
 */
#include "game/Utils/CameraMove.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/IZoomBar.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game::Vornak {
namespace {
std::string fixed2(float v) {
  // Large enough for any finite float: the biggest has 39 digits before the point, which makes 44
  // characters with sign, point, decimals and terminator.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}
}  // namespace

void CameraMove::start() {
  mainCamera = engine::Camera::main();
  if (!adoptCamera(*this, mainCamera.get(), currentSize)) return;
  Log::input().info("[CameraMove] 初始化缩放值: " + fixed2(currentSize));
}

bool CameraMove::adoptCamera(engine::Component& control, const engine::Camera* camera, float& currentSize) {
  if (!camera) {
    Log::input().warn("[CameraMove] 找不到主摄像机！");
    control.setEnabled(false);
    return false;
  }
  currentSize = camera->orthographicSize;
  return true;
}

bool CameraMove::IsScrolling() const { return engine::Input::getAxis("Mouse ScrollWheel") != 0.0f; }

void CameraMove::update() {
  IZoomBar* bar = IZoomBar::instance.get();
  // Dragging the zoom bar or an activeCamera above 1 blocks only the wheel; panning goes on.
  const bool panOnly = (bar && bar->IsDragging()) || World::activeCamera > 1;
  if (!panOnly && !IUtils::isPointGUI()) {
    const float w = engine::Input::getAxis("Mouse ScrollWheel") * scrollSpeed;
    engine::Camera* c = mainCamera.get();
    if (w != 0.0f && c) {
      // A positive wheel value shrinks the visible area, which zooms in. From 15.5, a w of -1
      // would give 16.5 and is held at 15.8.
      currentSize = std::clamp(currentSize - w, minOrthoSize, maxOrthoSize);
      c->orthographicSize = currentSize;
      if (enableDebug) Log::input().info("[CameraMove] 滚轮缩放: " + fixed2(currentSize));
    }
  }
  HandleMovement();
}

void CameraMove::HandleMovement() {
  const float h = engine::Input::getAxis("Horizontal");
  const float v = engine::Input::getAxis("Vertical");
  if (h != 0.0f || v != 0.0f)
    transform()->translate(glm::vec3(h, v, 0.0f) * moveSpeed * engine::Time::deltaTime());
}

}  // namespace game::Vornak
