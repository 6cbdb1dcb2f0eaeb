/*
 * Moves the content by its anchored position while measuring everything in the viewport's local
 * space. Drag and wheel handlers set the position at once; lateUpdate then runs the spring or the
 * glide, estimates the drag speed and reports changes. calculateOffset is the shared edge test,
 * giving the correction that brings the content back to the view's edges. The values saved at the
 * end of lateUpdate serve the next frame's speed estimate and change check, so they must be stored
 * last.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine::ui {
namespace {

// How far a drag past the edge moves the content: less and less, never past one view size.
float rubberDelta(float overStretching, float viewSize) {
  // Guards the division below. With a view of 100, an overshoot of 100 shows as about 35.5 and a
  // larger one approaches 100; the sign is kept.
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the usual smooth-damp).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps an elasticity of 0 from dividing by zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates e^-x, which keeps the spring stable at long frames. With smoothTime 0.1 and dt
  // 0.02, x is 0.4 and the factor about 0.67.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  if ((target - current > 0.0f) == (out > target)) {  // do not overshoot
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
  // Can still be null when the object's own transform is not a RectTransform, hence the checks in
  // the callers.
  if (RectTransform* v = viewport_.get()) return v;
  return dynamic_cast<RectTransform*>(gameObject()->transform());
}

glm::vec2 ScrollRect::viewportLocal(glm::vec2 screen) const {
  RectTransform* v = viewport();
  return v ? v->screenToLocal(screen) : screen;
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
  RectTransform* v = viewport();
  if (!v) return {};
  Rect r = v->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  glm::vec3 corners[4];
  // Going through world corners takes in the scale and rotation between content and viewport.
  c->worldCorners(corners);
  Bounds b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  for (auto& w : corners) {
    glm::vec2 p = v->screenToLocal(glm::vec2(w));
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  // Content smaller than the view is treated as view-sized, placed by its pivot, so it neither
  // scrolls nor springs.
  Bounds view = viewBounds();
  glm::vec2 excess = view.size() - b.size();
  glm::vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a)
    if (excess[a] > 0.0f) {
      // A 100 high content with pivot y 1 in a 300 high view has its min lowered by 200 and its
      // max unchanged, so it counts as in place when its top meets the view's top.
      b.min[a] -= excess[a] * pivot[a];
      b.max[a] += excess[a] * (1.0f - pivot[a]);
    }
  return b;
}

glm::vec2 ScrollRect::contentSize() const {
  RectTransform* c = content_.get();
  return c ? c->rect().size() : glm::vec2(0.0f);
}

void ScrollRect::setContentSize(glm::vec2 size) {
  RectTransform* c = content_.get();
  if (!c) return;
  c->setSizeWithCurrentAnchors(0, size.x);
  c->setSizeWithCurrentAnchors(1, size.y);
}

// Gives the correction to add after moving the content by delta. With a view of 0 to 100 and
// content of 0 to 300, a delta of 20 leaves a gap of 20 at the low edge and returns -20. A
// disabled axis returns 0.
glm::vec2 ScrollRect::calculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movement_ == MovementType::Unrestricted) return offset;
  Bounds view = viewBounds(), content = contentBounds();
  glm::vec2 min = content.min + delta, max = content.max + delta;
  if (horizontal_) {
    if (min.x > view.min.x)
      offset.x = view.min.x - min.x;
    else if (max.x < view.max.x)
      offset.x = view.max.x - max.x;
  }
  if (vertical_) {
    if (max.y < view.max.y)
      offset.y = view.max.y - max.y;
    else if (min.y > view.min.y)
      offset.y = view.min.y - min.y;
  }
  return offset;
}

void ScrollRect::setContentPosition(glm::vec2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  glm::vec2 now = c->anchoredPosition();
  // A disabled axis keeps its current value, whatever the caller computed for it.
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (p != now) c->setAnchoredPosition(p);
}

glm::vec2 ScrollRect::normalizedPosition() const {
  Bounds view = viewBounds(), content = contentBounds();
  glm::vec2 out(0.0f);
  for (int a = 0; a < 2; ++a) {
    float room = content.size()[a] - view.size()[a];
    // Nothing to scroll: the result is 0 or 1 and the division by zero is avoided.
    if (room <= 0.0f)
      out[a] = view.min[a] > content.min[a] ? 1.0f : 0.0f;
    else
      out[a] = (view.min[a] - content.min[a]) / room;
  }
  return out;
}

void ScrollRect::setNormalized(int axis, float value) {
  RectTransform* c = content_.get();
  if (!c) return;
  Bounds view = viewBounds(), content = contentBounds();
  float room = content.size()[axis] - view.size()[axis];
  // With a view starting at 0 and a room of 200, a value of 0.25 puts the content's low edge at
  // -50. The value is not clamped, and this path also moves a disabled axis.
  float wantedMin = view.min[axis] - value * room;
  float shift = wantedMin - content.min[axis];
  if (std::abs(shift) < 1e-4f) return;
  glm::vec2 p = c->anchoredPosition();
  p[axis] += shift;
  c->setAnchoredPosition(p);
  velocity_[axis] = 0.0f;
}

void ScrollRect::setNormalizedPosition(glm::vec2 p) {
  setNormalized(0, p.x);
  setNormalized(1, p.y);
}
void ScrollRect::setHorizontalNormalizedPosition(float x) { setNormalized(0, x); }
void ScrollRect::setVerticalNormalizedPosition(float y) { setNormalized(1, y); }

void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollRect::onBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  pointerStart_ = viewportLocal(e.position);
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!dragging_ || !c) return;
  // Measured from the start of the drag rather than added up per event, so after pulling past an
  // edge the content retraces the same path on the way back.
  glm::vec2 position = contentStart_ + (viewportLocal(e.position) - pointerStart_);
  glm::vec2 offset = calculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movement_ == MovementType::Elastic) {
    glm::vec2 view = viewBounds().size();
    // The position now sits on the edge; subtracting the damped offset, which has the opposite
    // sign to the overshoot, lets part of the overshoot show.
    if (offset.x != 0.0f) position.x -= rubberDelta(offset.x, view.x);
    if (offset.y != 0.0f) position.y -= rubberDelta(offset.y, view.y);
  }
  setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!c) return;
  glm::vec2 delta = e.scrollDelta;
  delta.y *= -1.0f;  // wheel up shows what is above
  if (vertical_ && !horizontal_) {
    // A view that scrolls on one axis takes the stronger wheel axis: (3, 1) scrolls a vertical
    // view by 3.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal_ && !vertical_) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  glm::vec2 position = c->anchoredPosition() + delta * sensitivity_;
  // Elastic content may pass the edge here; lateUpdate springs it back.
  if (movement_ == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
  setContentPosition(position);
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  // Both the drag speed below and smoothDamp divide by dt.
  if (dt <= 0.0f) return;
  glm::vec2 offset = calculateOffset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movement_ == MovementType::Elastic && offset[a] != 0.0f) {
        float speed = velocity_[a];
        position[a] = smoothDamp(position[a], position[a] + offset[a], speed, elasticity_, dt);
        if (std::abs(speed) < 1.0f) speed = 0.0f;
        velocity_[a] = speed;
      } else if (inertia_) {
        // Scaling by a power of dt makes the glide independent of frame rate: at a rate of 0.135,
        // a speed of 1000 falls to 135 after one second.
        velocity_[a] *= std::pow(deceleration_, dt);
        if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0.0f;
      }
    }
    if (movement_ == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
    setContentPosition(position);
  }
  if (dragging_ && inertia_) {
    glm::vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the latest speed, a fifth of the way at dt 0.02, so one jerky frame does not
    // decide the glide after release. The cap at 1 prevents extrapolating on long frames.
    velocity_ = glm::mix(velocity_, fresh, std::min(1.0f, dt * 10.0f));
  }
  Bounds view = viewBounds(), content = contentBounds();
  glm::vec2 now = c->anchoredPosition();
  if (now != prevPosition_ || view.min != prevView_.min || view.max != prevView_.max ||
      content.min != prevContent_.min || content.max != prevContent_.max)
    onValueChanged.invoke(normalizedPosition());
  // Holds the position from before the listeners ran, so content moved by a listener is reported
  // again next frame.
  prevPosition_ = now;
  prevView_ = view;
  prevContent_ = content;
}

void ScrollRect::onDisable() {
  // Further onDrag calls are ignored until a new onBeginDrag.
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
}

}  // namespace engine::ui
