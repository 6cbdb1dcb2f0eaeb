/*
 * Keeps the list of enabled cameras and converts points between the world, a camera's viewport and
 * the pixels of its target. World to screen goes through camera-local space and the viewport to
 * pixels, and screen to world runs the same steps backwards. The pixel rectangle feeds both the
 * aspect ratio and the pixel mapping, so the projection and the screen points agree on the
 * viewport's shape.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& list() {
  static std::vector<Camera*> l;
  return l;
}
}  // namespace

const std::vector<Camera*>& Camera::active() { return list(); }
Camera* Camera::main() {
  for (Camera* c : list())
    if (c->gameObject()->compareTag("MainCamera")) return c;
  return nullptr;
}
void Camera::onEnable() { list().push_back(this); }
void Camera::onDisable() { std::erase(list(), this); }

Rect Camera::pixelRect() const {
  const float w =
      targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
  const float h =
      targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
  // The corner is clamped first, then the size to what is left of the target: x 0.75 with width
  // 0.5 becomes width 0.25. The result is at least one pixel each way, which keeps aspect() from
  // dividing by zero.
  Rect r{std::clamp(rect.x, 0.0f, 1.0f), std::clamp(rect.y, 0.0f, 1.0f), 0.0f, 0.0f};
  r.width = std::clamp(rect.width, 0.0f, 1.0f - r.x);
  r.height = std::clamp(rect.height, 0.0f, 1.0f - r.y);
  return {std::round(r.x * w), std::round(r.y * h), std::max(1.0f, std::round(r.width * w)),
          std::max(1.0f, std::round(r.height * h))};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.width / r.height;
}

glm::mat4 Camera::poseMatrix() const {
  return glm::translate(glm::mat4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
}

glm::mat4 Camera::viewMatrix() const {
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(poseMatrix());
}

glm::mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic)
    return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                      nearClipPlane, farClipPlane);
  return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::worldToViewportPoint(glm::vec3 world) const {
  glm::vec3 local = glm::vec3(glm::inverse(poseMatrix()) * glm::vec4(world, 1.0f));
  // Only the point sent through the GL projection has its z negated; the local z itself is
  // returned as the depth, positive in front.
  glm::vec4 clip = projectionMatrix() * glm::vec4(local.x, local.y, -local.z, 1.0f);
  // A point in a perspective camera's own plane has w 0 and no projection; it lands on the
  // viewport's centre, (0.5, 0.5).
  glm::vec2 ndc = std::abs(clip.w) > 1e-12f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
  return {(ndc + 1.0f) * 0.5f, local.z};
}

glm::vec3 Camera::viewportToWorldPoint(glm::vec3 v) const {
  glm::vec2 ndc = glm::vec2(v) * 2.0f - 1.0f;
  glm::vec3 local;
  if (orthographic) {
    local = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, v.z};
  } else {
    // Half the view's height at distance 1: for 60 degrees it is 0.577, so at z 10 the top edge
    // lies 5.77 units above the axis.
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    local = {ndc.x * v.z * t * aspect(), ndc.y * v.z * t, v.z};
  }
  return glm::vec3(poseMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
  glm::vec3 v = worldToViewportPoint(world);
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 s) const {
  Rect r = pixelRect();
  return viewportToWorldPoint({(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z});
}

Ray Camera::screenPointToRay(glm::vec2 s) const {
  glm::vec3 nearPoint = screenToWorldPoint({s, nearClipPlane});
  if (orthographic) return {nearPoint, transform()->forward()};
  glm::vec3 farPoint = screenToWorldPoint({s, nearClipPlane + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

void Camera::render() { RenderSystem::renderCamera(*this, nullptr); }

}  // namespace engine
