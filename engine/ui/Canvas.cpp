/*
 * Enters enabled canvases in the UI system and fits root canvases to the screen. awake swaps a
 * plain Transform for a RectTransform, which fitScreen needs: without one it returns early.
 * fitScreen overwrites the root rect's anchors, pivot, size, scale, rotation and position, so
 * values set on them by hand do not last.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

RectTransform* ensureRectTransform(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) return rt;
  RectTransform* rt = object->replaceTransform<RectTransform>();
  rt->refreshLayout();  // children laid out before keep their anchored places
  return rt;
}

RectTransform* Canvas::rectTransform() const {
  return dynamic_cast<RectTransform*>(gameObject()->transform());
}

bool Canvas::isRootCanvas() const {
  GameObject* p = gameObject()->parent();
  return !p || !p->getComponentInParent<Canvas>(true);
}

void Canvas::awake() { ensureRectTransform(gameObject()); }

void Canvas::onEnable() { UiSystem::of(Runtime::current()).addCanvas(this); }

void Canvas::onDisable() {
  // find may return null, so a canvas disabled when there is no UI system is simply skipped.
  if (UiSystem* ui = UiSystem::find(Runtime::current())) ui->removeCanvas(this);
}

void Canvas::fitScreen(glm::vec2 screen) {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  auto* scaler = gameObject()->getComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->scaleFor(screen) : 1.0f;
  // Size times scale gives the screen again: 1600x1200 at scale 2 makes an 800x600 rect scaled by
  // 2, centred at (800, 600).
  glm::vec2 size = screen / scaleFactor_;
  if (rt->anchorMin() != glm::vec2(0.0f) || rt->anchorMax() != glm::vec2(0.0f))
    rt->setAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
  if (rt->pivot() != glm::vec2(0.5f)) rt->setPivot(glm::vec2(0.5f));
  rt->setSizeDelta(size);
  if (rt->localScale() != glm::vec3(scaleFactor_)) rt->setLocalScale(glm::vec3(scaleFactor_));
  if (rt->localRotation() != glm::quat(1, 0, 0, 0)) rt->setLocalRotation(glm::quat(1, 0, 0, 0));
  if (rt->anchoredPosition() != screen * 0.5f) rt->setAnchoredPosition(screen * 0.5f);
}

}  // namespace engine::ui
