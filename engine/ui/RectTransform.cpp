/*
 * Turns anchors, pivot and size delta into a rectangle and a local position. A rect's size is
 * computed on demand from its parent's rect, so it is not cached. Changes to anchors, pivot or
 * size go through changeKeepingChildren, which records the anchored positions, applies the change,
 * then places this rect and those below it again. Moves made directly on the Transform arrive in
 * onTransformChanged and are read back as an anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {
RectTransform* rectOf(const GameObject* o) {
  return o ? dynamic_cast<RectTransform*>(o->transform()) : nullptr;
}

// Every RectTransform below `root` whose layout hangs off root's rect, parents before children.
void collectLaidOut(const GameObject& root, std::vector<RectTransform*>& out) {
  // The walk stops at a child without a RectTransform: whatever lies under it sees an empty parent
  // rect, which no change above can alter.
  for (int i = 0; i < root.childCount(); ++i) {
    GameObject* c = root.child(i);
    if (RectTransform* rt = rectOf(c)) {
      out.push_back(rt);
      collectLaidOut(*c, out);
    }
  }
}
}  // namespace

Rect RectTransform::parentRect() const {
  const GameObject* go = gameObject();
  RectTransform* p = go ? rectOf(go->parent()) : nullptr;
  return p ? p->rect() : Rect{};
}

glm::vec2 RectTransform::anchorReference() const {
  Rect p = parentRect();
  return p.min() + glm::mix(anchorMin_, anchorMax_, pivot_) * p.size();
}

// Recurses through parentRect up the chain of RectTransforms. With a 200 wide parent, x anchors 0
// to 1, sizeDelta.x -20 and pivot.x 0.5, the width is 180 and min.x is -90.
Rect RectTransform::rect() const {
  glm::vec2 size = (anchorMax_ - anchorMin_) * parentRect().size() + sizeDelta_;
  glm::vec2 min = -pivot_ * size;
  return {min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(localPosition()) - anchorReference(); }

void RectTransform::placeAt(glm::vec2 anchored) {
  // While this is set, onTransformChanged returns at once, so the move below is not read back as a
  // new anchored position.
  placing_ = true;
  glm::vec2 p = anchorReference() + anchored;
  setLocalPosition({p.x, p.y, localPosition().z});
  placing_ = false;
  anchored_ = anchored;
  placedUnder_ = gameObject() ? gameObject()->parent() : nullptr;
  placed_ = true;
}

void RectTransform::onTransformChanged() {
  if (placing_ || !gameObject()) return;
  const GameObject* parent = gameObject()->parent();
  if (placed_ && parent != placedUnder_) {
    // Reparented: the anchored position holds in the new parent. A reparent that keeps the world
    // position sets the local position right after, which lands in the branch below.
    placeAt(anchored_);
    return;
  }
  // Same parent, or nothing placed yet: the local position counts as set from outside, so the
  // anchored position follows it.
  placed_ = true;
  placedUnder_ = parent;
  anchored_ = anchoredPosition();
}

template <class Fn>
void RectTransform::changeKeepingChildren(Fn&& change) {
  std::vector<RectTransform*> below;
  if (gameObject()) collectLaidOut(*gameObject(), below);
  std::vector<glm::vec2> anchored;
  anchored.reserve(below.size());
  // The anchored positions last applied, not ones derived now: a parent that just became a
  // RectTransform has moved the reference point under its children.
  for (RectTransform* rt : below) anchored.push_back(rt->intendedAnchored());
  // Has to be read before change() runs: with nothing placed yet it is derived from the current
  // anchors.
  glm::vec2 own = intendedAnchored();
  change();
  placeAt(own);
  for (size_t i = 0; i < below.size(); ++i) below[i]->placeAt(anchored[i]);
}

void RectTransform::setAnchorMin(glm::vec2 a) {
  changeKeepingChildren([&] { anchorMin_ = a; });
}
void RectTransform::setAnchorMax(glm::vec2 a) {
  changeKeepingChildren([&] { anchorMax_ = a; });
}
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  changeKeepingChildren([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::setPivot(glm::vec2 p) {
  changeKeepingChildren([&] { pivot_ = p; });
}
void RectTransform::setSizeDelta(glm::vec2 s) {
  if (s == sizeDelta_) return;
  changeKeepingChildren([&] { sizeDelta_ = s; });
}
void RectTransform::setAnchoredPosition(glm::vec2 p) { placeAt(p); }

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
  glm::vec2 s = sizeDelta_;
  float parentSize = parentRect().size()[axis];
  // The size formula solved for sizeDelta: in a 200 wide parent with anchors 0 to 1, a wanted size
  // of 150 gives -50.
  s[axis] = size - (anchorMax_[axis] - anchorMin_[axis]) * parentSize;
  setSizeDelta(s);
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::setOffsets(glm::vec2 omin, glm::vec2 omax) {
  glm::vec2 size = omax - omin;
  // With stretched anchors and pivot 0.5, offsets 10 and -10 give a size delta of -20 and an
  // anchored position of 0: a margin of 10 on both sides.
  glm::vec2 anchored = omin + size * pivot_;
  changeKeepingChildren([&] { sizeDelta_ = size; });
  placeAt(anchored);
}

void RectTransform::stretchToParent() {
  changeKeepingChildren([&] {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
  });
  setOffsets(glm::vec2(0.0f), glm::vec2(0.0f));
}

void RectTransform::refreshLayout() {
  changeKeepingChildren([] {});
}

void RectTransform::worldCorners(glm::vec3 out[4]) const {
  Rect r = rect();
  out[0] = transformPoint({r.x, r.y, 0});
  out[1] = transformPoint({r.x, r.y + r.height, 0});
  out[2] = transformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = transformPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::worldRect() const {
  glm::vec3 c[4];
  worldCorners(c);
  glm::vec2 lo(c[0]), hi(c[0]);
  for (auto& p : c) {
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The screen looks straight down -Z at the canvas: solve world.xy(local) = screen on the rect's
// plane (z = 0 in local space), which also holds for rotated or scaled rects.
glm::vec2 RectTransform::screenToLocal(glm::vec2 screen) const {
  const glm::mat4& m = localToWorldMatrix();
  glm::mat2 a{glm::vec2(m[0]), glm::vec2(m[1])};
  // A rect scaled to nothing along an axis, or seen edge-on, has no inverse, so the local origin
  // is returned.
  if (std::abs(glm::determinant(a)) < 1e-12f) return glm::vec2(0.0f);
  return glm::inverse(a) * (screen - glm::vec2(m[3]));
}

glm::vec2 RectTransform::localToScreen(glm::vec2 local) const {
  return glm::vec2(transformPoint({local.x, local.y, 0}));
}

bool RectTransform::containsScreenPoint(glm::vec2 screen) const {
  return rect().contains(screenToLocal(screen));
}

}  // namespace engine::ui
