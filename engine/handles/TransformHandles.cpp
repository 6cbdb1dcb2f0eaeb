/*
 * Shows three lines as the x, y and z handles at the active object and turns pointer drags on them
 * into transform changes. Each update() first calls refresh(), which places the handles or hides
 * them, and then continues a drag, ends it or looks for a new press. beginDrag() freezes the
 * pivot, axis, tool and every selected object's starting transform; drag() recomputes from those
 * values each time, and endDrag() closes the undo record opened at the start.
 */
#include "engine/handles/TransformHandles.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/handles/HandleMath.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::handles {

namespace {
constexpr glm::vec4 kAxisColors[3] = {{0.95f, 0.25f, 0.2f, 1}, {0.3f, 0.9f, 0.3f, 1}, {0.3f, 0.5f, 1.0f, 1}};
constexpr glm::vec4 kHeldColor{1.0f, 0.9f, 0.2f, 1};
constexpr int kRingPoints = 48;

glm::vec3 unitAxis(int axis) {
  glm::vec3 v(0.0f);
  v[axis] = 1.0f;
  return v;
}

// The world point where the ray meets the plane through p with normal n; false when it runs
// along the plane or meets it behind its origin.
bool onPlane(const Ray& ray, glm::vec3 p, glm::vec3 n, glm::vec3* hit) {
  // Near zero when the ray runs along the plane, where the division would send the hit off to a
  // huge distance.
  const float denom = glm::dot(ray.direction, n);
  if (std::abs(denom) < 1e-5f) return false;
  const float t = glm::dot(p - ray.origin, n) / denom;
  if (t <= 0.0f) return false;
  *hit = ray.getPoint(t);
  return true;
}
}  // namespace

// The lines are children of this object but get their points in world space, and they stay hidden
// until refresh() finds something to show.
void TransformHandles::awake() {
  static const char* names[3] = {"handle x", "handle y", "handle z"};
  for (int i = 0; i < 3; ++i) {
    GameObject* line = GameObject::create(names[i], gameObject());
    LineRenderer* r = line->addComponent<LineRenderer>();
    r->setColors(kAxisColors[i], kAxisColors[i]);
    lines_[i] = r;
  }
  hide();
}

void TransformHandles::onDisable() {
  // Without this, disabling the component in mid-drag would leave the undo record open.
  if (isDragging()) endDrag();
  hide();
}

void TransformHandles::hide() {
  shown_ = false;
  for (const Handle<LineRenderer>& l : lines_)
    if (LineRenderer* r = l.get()) r->gameObject()->setActive(false);
}

glm::vec3 TransformHandles::axisDirection(int axis) const {
  // A drag keeps the tool it began with, so switching tools midway does not change its axis.
  const Tool tool = isDragging() ? dragTool_ : editor() ? editor()->tools.current : Tool::None;
  // Scaling acts on localScale, so its handles follow the object's rotation; the other tools use
  // world axes.
  return tool == Tool::Scale ? glm::normalize(pivotRotation_ * unitAxis(axis)) : unitAxis(axis);
}

std::vector<glm::vec3> TransformHandles::handlePoints(int axis) const {
  const Tool tool = editor() ? editor()->tools.current : Tool::None;
  const glm::vec3 dir = axisDirection(axis);
  const glm::vec3 side = axisDirection((axis + 1) % 3);
  const glm::vec3 tip = pivot_ + dir * size_;
  switch (tool) {
    case Tool::Move:
      // One unbroken line draws shaft and arrowhead, which is why it passes through the tip twice.
      // At size 2 the barbs end 0.44 behind the tip and 0.2 to either side.
      return {pivot_, tip, tip - dir * (0.22f * size_) + side * (0.1f * size_), tip,
              tip - dir * (0.22f * size_) - side * (0.1f * size_)};
    case Tool::Scale: return {pivot_, tip, tip + side * (0.12f * size_), tip - side * (0.12f * size_)};
    case Tool::Rotate: {
      const glm::vec3 u = side, v = glm::cross(dir, side);
      std::vector<glm::vec3> ring;
      // The last step repeats the first point to close the ring, giving 49 points.
      for (int i = 0; i <= kRingPoints; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kRingPoints;
        ring.push_back(pivot_ + (u * std::cos(a) + v * std::sin(a)) * size_);
      }
      return ring;
    }
    default: return {};
  }
}

std::vector<glm::vec2> TransformHandles::screenHandle(int axis) const {
  std::vector<glm::vec2> out;
  const Camera* cam = camera.get();
  if (!cam || !shown_) return out;
  for (const glm::vec3& p : handlePoints(axis)) {
    const glm::vec3 s = cam->worldToScreenPoint(p);
    // Points behind the camera have no usable screen position and are left out.
    if (s.z > 0.0f) out.emplace_back(s.x, s.y);
  }
  return out;
}

int TransformHandles::axisAt(glm::vec2 screen) const {
  int best = -1;
  // Starting from pickPixels makes it the pick radius: a handle farther away never wins. On equal
  // distances the later axis is taken.
  float bestDistance = pickPixels;
  for (int axis = 0; axis < 3; ++axis) {
    const std::vector<glm::vec2> line = screenHandle(axis);
    const float d = distanceToPolyline(screen, line);
    if (d <= bestDistance) best = axis, bestDistance = d;
  }
  return best;
}

void TransformHandles::refresh() {
  RuntimeEditor* ed = editor();
  const Camera* cam = camera.get();
  const Transform* active = ed ? ed->selection.activeTransform() : nullptr;
  const Tool tool = ed ? ed->tools.current : Tool::None;
  if (!cam || !active || tool == Tool::None || tool == Tool::View) {
    // Losing the camera or the active object, or switching to a tool without handles, also
    // finishes a running drag.
    if (isDragging()) endDrag();
    return hide();
  }
  pivot_ = active->position();
  pivotRotation_ = active->rotation();
  const float distance = glm::length(cam->transform()->position() - pivot_);
  // Growing with distance keeps the handles about the same size on screen. The lower limit keeps
  // the division by size_ in drag() away from zero.
  size_ = std::max(distance * screenSize, 1e-3f);
  shown_ = true;
  for (int axis = 0; axis < 3; ++axis) {
    LineRenderer* r = lines_[axis].get();
    if (!r) continue;
    r->gameObject()->setActive(true);
    r->setPositions(handlePoints(axis));
    r->setWidth(distance * lineWidth);
    const glm::vec4 c = axis == dragAxis_ ? kHeldColor : kAxisColors[axis];
    r->setColors(c, c);
  }
}

void TransformHandles::update() {
  // Comes first so that the press below is tested against handles placed for the current selection
  // and camera.
  refresh();
  if (!shown_) return;
  const glm::vec2 pointer = Input::mousePosition();
  if (isDragging()) {
    if (Input::getMouseButton(0))
      drag(pointer);
    else
      endDrag();
    return;
  }
  if (Input::getMouseButtonDown(0) && !ui::EventSystem::isPointerOverUi()) {
    const int axis = axisAt(pointer);
    if (axis >= 0) beginDrag(axis, pointer);
  }
}

bool TransformHandles::beginDrag(int axis, glm::vec2 screen) {
  RuntimeEditor* ed = editor();
  const Camera* cam = camera.get();
  if (!ed || !cam || axis < 0 || axis > 2 || !shown_) return false;
  dragTool_ = ed->tools.current;
  dragAxis_ = axis;
  // refresh() moves pivot_ along with the dragged object, so the drag needs a fixed copy;
  // measuring from the moving one would feed the motion back into itself.
  dragPivot_ = pivot_;
  dragAxisDir_ = axisDirection(axis);
  dragStartScreen_ = screen;
  // Drags count from where the axis was grabbed, so the object does not jump to the pointer on the
  // press.
  dragStartT_ = axisParameter(cam->screenPointToRay(screen), dragPivot_, dragAxisDir_);
  starts_.clear();
  // Opened before the first transform is recorded, so the whole drag over all selected objects
  // falls into one record; endDrag() closes it.
  ed->undo.beginRecord();
  for (GameObject* o : ed->selection.objectArray()) {
    const Transform* t = o->transform();
    starts_.push_back({o, t->position(), t->rotation(), t->localScale()});
    ed->undo.recordTransform(o);
  }
  return true;
}

void TransformHandles::drag(glm::vec2 screen) {
  RuntimeEditor* ed = editor();
  const Camera* cam = camera.get();
  if (!ed || !cam || !isDragging()) return;
  const Ray ray = cam->screenPointToRay(screen);
  const bool snapping = ed->tools.unitSnapping;
  switch (dragTool_) {
    case Tool::Move: {
      float delta = axisParameter(ray, dragPivot_, dragAxisDir_) - dragStartT_;
      if (snapping) delta = snap(delta, ed->tools.moveUnit);
      // Adding to the start position, not the current one, keeps rounding errors from building up
      // and lets snapping work on the whole distance: with unit 1, a pull of 1.4 moves by 1.
      for (const Start& s : starts_)
        if (GameObject* o = s.object.get()) o->transform()->setPosition(s.position + dragAxisDir_ * delta);
      break;
    }
    case Tool::Rotate: {
      glm::vec3 from, to;
      // If either ray misses the plane, the objects keep the rotation they last had.
      if (!onPlane(cam->screenPointToRay(dragStartScreen_), dragPivot_, dragAxisDir_, &from) ||
          !onPlane(ray, dragPivot_, dragAxisDir_, &to))
        break;
      const glm::vec3 a = from - dragPivot_, b = to - dragPivot_;
      if (glm::length(a) < 1e-5f || glm::length(b) < 1e-5f) break;
      // Gives the signed angle about the axis, between -180 and 180 degrees.
      float degrees = glm::degrees(std::atan2(glm::dot(dragAxisDir_, glm::cross(a, b)), glm::dot(a, b)));
      if (snapping) degrees = snap(degrees, ed->tools.rotateUnitDegrees);
      const glm::quat q = glm::angleAxis(glm::radians(degrees), dragAxisDir_);
      for (const Start& s : starts_)
        if (GameObject* o = s.object.get()) {
          // Objects circle the shared pivot as well as turning; the one at the pivot only turns.
          o->transform()->setPosition(dragPivot_ + q * (s.position - dragPivot_));
          o->transform()->setRotation(glm::normalize(q * s.rotation));
        }
      break;
    }
    case Tool::Scale: {
      // Pulling by one handle length doubles the scale: at size 2, a pull of 1 gives 1.5, and
      // pushing back by 1 gives 0.5.
      float factor = 1.0f + (axisParameter(ray, dragPivot_, dragAxisDir_) - dragStartT_) / size_;
      if (snapping) factor = snap(factor, ed->tools.scaleUnit);
      // Applied after snapping, which can round to 0; a zero or negative factor would flatten or
      // mirror the object.
      factor = std::max(factor, 0.01f);
      for (const Start& s : starts_)
        if (GameObject* o = s.object.get()) {
          glm::vec3 scale = s.localScale;
          scale[dragAxis_] *= factor;
          o->transform()->setLocalScale(scale);
        }
      break;
    }
    default: break;
  }
}

void TransformHandles::endDrag() {
  // Makes repeated calls harmless, so endRecord() runs at most once for each drag.
  if (!isDragging()) return;
  dragAxis_ = -1;
  starts_.clear();
  if (RuntimeEditor* ed = editor()) ed->undo.endRecord();
}

}  // namespace engine::handles
