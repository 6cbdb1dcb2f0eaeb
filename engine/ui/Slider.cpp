/*
 * Keeps a number within a range and moves a fill and a handle to match. Value changes go through
 * set(), which clamps, redraws and then notifies. A pointer position is turned into a 0 to 1
 * fraction of the track by updateDrag() and takes the same path.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Slider::setRange(float min, float max) {
  min_ = min;
  // A max below min is raised to it: (5, 2) becomes 5 to 5. clampValue() relies on this order,
  // since std::clamp needs min <= max.
  max_ = std::max(min, max);
  set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  set(value_, true);
}

void Slider::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}

float Slider::clampValue(float v) const {
  // NaN would pass through std::clamp; infinities of either sign also end at min_.
  if (!std::isfinite(v)) v = min_;
  v = std::clamp(v, min_, max_);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  bool changed = v != value_;
  // Stored and drawn before the event, so a listener that reads value() sees the new one.
  value_ = v;
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(v);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::setFillRect(RectTransform* rt) {
  fill_ = rt;
  updateVisuals();
}
void Slider::setHandleRect(RectTransform* rt) {
  handle_ = rt;
  updateVisuals();
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fill_.get()) {
    auto* img = fill->gameObject()->getComponent<Image>();
    if (img && img->type() == Image::Type::Filled) {
      img->setFillAmount(t);
    } else {
      // At t = 0.25 the fill spans 0 to 0.25 along the axis, or 0.75 to 1 when reversed; across
      // it, the full width.
      glm::vec2 lo(0.0f), hi(1.0f);
      if (reversed())
        lo[a] = 1.0f - t;
      else
        hi[a] = t;
      fill->setAnchors(lo, hi);
    }
  }
  if (RectTransform* handle = handle_.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    lo[a] = hi[a] = reversed() ? 1.0f - t : t;
    handle->setAnchors(lo, hi);
  }
}

RectTransform* Slider::trackRect() const {
  auto parentRect = [](RectTransform* rt) -> RectTransform* {
    GameObject* p = rt ? rt->gameObject()->parent() : nullptr;
    return p ? dynamic_cast<RectTransform*>(p->transform()) : nullptr;
  };
  // The anchors set in updateVisuals() are fractions of the parent's rect, so the pointer must be
  // measured against that same parent.
  if (RectTransform* r = parentRect(handle_.get())) return r;
  if (RectTransform* r = parentRect(fill_.get())) return r;
  return dynamic_cast<RectTransform*>(gameObject()->transform());
}

void Slider::updateDrag(glm::vec2 screen) {
  RectTransform* track = trackRect();
  if (!track) return;
  Rect r = track->rect();
  int a = axis();
  if (r.size()[a] <= 0.0f) return;
  glm::vec2 local = track->screenToLocal(screen) - grabOffset_;
  // On a track from -100 to 100, a local 50 gives 150 / 200 = 0.75, which a reversed slider reads
  // as 0.25.
  float t = std::clamp((local[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
  setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::onPointerDown(PointerEventData& e) {
  Selectable::onPointerDown(e);
  if (!isInteractable()) return;
  grabOffset_ = glm::vec2(0.0f);
  RectTransform* handle = handle_.get();
  if (handle && handle->containsScreenPoint(e.position)) {
    // Grabbing the handle keeps it under the finger instead of centring it there.
    RectTransform* track = trackRect();
    // A press 3 units past the handle's centre stores 3, which updateDrag() subtracts. The press
    // itself leaves the value alone.
    if (track)
      grabOffset_ = track->screenToLocal(e.position) -
                    track->screenToLocal(handle->localToScreen(handle->rect().center()));
    return;
  }
  updateDrag(e.position);
}

void Slider::onDrag(PointerEventData& e) {
  if (isInteractable()) updateDrag(e.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::onEnable() {
  Selectable::onEnable();
  updateVisuals();
}

}  // namespace engine::ui
