// RectTransform: a Transform laid out as a rectangle inside its parent's rectangle (anchors, pivot,
// anchored position, size delta). Install with GameObject::replaceTransform<RectTransform>().
//
// With parent rect P (in the parent's local space) and anchors amin..amax:
//   size            = (amax - amin) * P.size + sizeDelta
//   localPosition   = P.min + lerp(amin, amax, pivot) * P.size + anchoredPosition
//   rect (own space) = { -pivot * size, size }
// A parent without a RectTransform counts as an empty rect at its origin. When a rect changes
// size, children keep their anchored positions (their local positions move).
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Geometry.h"
#include "engine/core/Transform.h"

namespace engine::ui {

class RectTransform : public Transform {
 public:
  RectTransform() = default;

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;
  void setAnchorMin(glm::vec2 a);
  void setAnchorMax(glm::vec2 a);
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setPivot(glm::vec2 p);
  void setSizeDelta(glm::vec2 s);
  void setAnchoredPosition(glm::vec2 p);
  // Sets sizeDelta so the rect has this size along one axis (0 = x, 1 = y) whatever the anchors.
  void setSizeWithCurrentAnchors(int axis, float size);
  // Offsets of the rect's corners from the anchors.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void setOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
  // Anchors and offsets that fill the parent (a panel stretched over its parent).
  void stretchToParent();

  // The rectangle in this transform's local space.
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }
  // Corners in world (= screen pixels under a canvas): bottom-left, top-left, top-right, bottom-right.
  void worldCorners(glm::vec3 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect worldRect() const;

  // Screen pixels (origin bottom-left) to this rect's local space and back; the canvas maps
  // world space to screen pixels one to one, so no camera is involved.
  glm::vec2 screenToLocal(glm::vec2 screen) const;
  glm::vec2 localToScreen(glm::vec2 local) const;
  bool containsScreenPoint(glm::vec2 screen) const;

  // Re-applies the anchored positions of this rect and those below it (after a parent rect
  // changed behind their back, e.g. became a RectTransform).
  void refreshLayout();

 protected:
  void onTransformChanged() override;

 private:
  Rect parentRect() const;
  glm::vec2 anchorReference() const;  // where anchoredPosition (0, 0) puts the pivot, parent space
  template <class Fn>
  void changeKeepingChildren(Fn&& change);
  void placeAt(glm::vec2 anchored);
  glm::vec2 intendedAnchored() const { return placed_ ? anchored_ : anchoredPosition(); }

  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  const GameObject* placedUnder_ = nullptr;  // parent when the anchored position was last applied
  glm::vec2 anchored_{0.0f};
  bool placing_ = false;
  bool placed_ = false;  // anchored_ holds a value (the first change reads it from the local pose)
};

}  // namespace engine::ui
