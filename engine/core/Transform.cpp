/*
 * Keeps a local pose per transform and derives the world pose from it lazily. Setters store local
 * values and call markDirty, which flags the subtree; the next world read goes through
 * localToWorldMatrix, which refreshes the parents first and then caches matrix and rotation
 * together. World setters convert into the parent's space and end in the local setters, so there
 * is one path for invalidation. Euler angles are kept beside the quaternions as hints, because a
 * quaternion alone cannot tell which of its equivalent angle sets was meant.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
constexpr double kDeg = 180.0 / 3.14159265358979323846;

// fmod keeps the sign of its input, so -30 stays -30 and is then lifted to 330.
double wrap360(double a) {
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360.0;
  if (a >= 360.0 - 1e-4) a = 0.0;  // 359.99999 reads as 0
  return a;
}
// Shortest distance around the circle, 0 to 180: 350 and 10 differ by 340, which gives 20.
double angleGap(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}
glm::mat4 trs(glm::vec3 p, glm::quat q, glm::vec3 s) {
  // Scaling the rotation's columns equals rotation * scale, so a point is scaled, then rotated,
  // then moved by p.
  glm::mat4 m = glm::mat4_cast(q);
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = glm::vec4(p, 1.0f);
  return m;
}
}  // namespace

glm::quat Transform::eulerToQuat(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// R = Ry(y) Rx(x) Rz(z); with m(row, col): m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x,
// m10 = cos x sin z, m11 = cos x cos z. At x = ±90 only y ∓ z is defined; z keeps its hint.
glm::vec3 Transform::quatToEuler(glm::quat qf, glm::vec3 nearDeg) {
  glm::dquat q(qf.w, qf.x, qf.y, qf.z);
  q = glm::normalize(q);
  glm::dmat3 m = glm::mat3_cast(q);
  auto at = [&](int row, int col) { return m[col][row]; };
  // cx is |cos x|, so this x lies in -90..90; the second Euler form covers the rest.
  double cx = std::sqrt(at(0, 2) * at(0, 2) + at(2, 2) * at(2, 2));
  double x = std::atan2(-at(1, 2), cx) * kDeg;
  double y, z;
  if (cx > 1e-6) {
    y = std::atan2(at(0, 2), at(2, 2)) * kDeg;
    z = std::atan2(at(1, 0), at(1, 1)) * kDeg;
    // With X turned to 100 and a hint of (90, 0, 0), the matrix yields (80, 180, 180), a gap of
    // 370. The other form, (100, 360, 360), has a gap of 10 and wins, reading back as (100, 0, 0).
    // The small margin keeps the first form on ties.
    double ax = 180.0 - x, ay = y + 180.0, az = z + 180.0;
    double keep = angleGap(x, nearDeg.x) + angleGap(y, nearDeg.y) + angleGap(z, nearDeg.z);
    double flip = angleGap(ax, nearDeg.x) + angleGap(ay, nearDeg.y) + angleGap(az, nearDeg.z);
    if (flip < keep - 1e-9) x = ax, y = ay, z = az;
  } else {
    // Near the poles only the combined angle is known. At x = 90 with a hint z of 30 and y - z =
    // 15, y becomes 45.
    z = nearDeg.z;
    double combined = -at(1, 2) > 0 ? std::atan2(at(0, 1), at(0, 0)) * kDeg    // y - z
                                    : std::atan2(-at(0, 1), at(0, 0)) * kDeg;  // y + z
    y = -at(1, 2) > 0 ? combined + z : combined - z;
  }
  return glm::vec3(wrap360(x), wrap360(y), wrap360(z));
}

void Transform::markDirty() {
  if (dirty_) return;  // a dirty transform's subtree is dirty already
  dirty_ = true;
  // The hook runs before the children are marked, so an override reading a child's world pose here
  // can still get the cached one.
  onTransformChanged();
  if (auto* go = gameObject())
    for (auto& child : go->children_) child->transform_->markDirty();
}

void Transform::copyLocalFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  // The hint travels with the rotation, so the copy reads back the same Euler angles as its
  // source.
  eulerHint_ = other.eulerHint_;
  hintStale_ = other.hintStale_;
  dirty_ = true;
}

void Transform::setLocalPosition(glm::vec3 p) {
  localPosition_ = p;
  // Clearing the flag gets markDirty past its early return, so onTransformChanged runs on each
  // write even if nobody read the pose in between.
  dirty_ = false;
  markDirty();
}

void Transform::setLocalRotation(glm::quat q) {
  localRotation_ = glm::normalize(q);
  hintStale_ = true;  // resolved on the next read, from the previous angles
  dirty_ = false;
  markDirty();
}

glm::vec3 Transform::localEulerAngles() const {
  if (hintStale_) {
    eulerHint_ = quatToEuler(localRotation_, eulerHint_);
    hintStale_ = false;
  }
  return eulerHint_;
}

void Transform::setLocalEulerAngles(glm::vec3 d) {
  localRotation_ = eulerToQuat(d);
  eulerHint_ = glm::vec3(wrap360(d.x), wrap360(d.y), wrap360(d.z));
  hintStale_ = false;
  dirty_ = false;
  markDirty();
}

void Transform::setLocalScale(glm::vec3 s) {
  localScale_ = s;
  dirty_ = false;
  markDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Transform* p = parent();
    glm::mat4 local = trs(localPosition_, localRotation_, localScale_);
    world_ = p ? p->localToWorldMatrix() * local : local;
    // Composed from quaternions because the columns of world_ also carry scale; normalizing stops
    // rounding error from building up down the chain.
    worldRotation_ = p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
    dirty_ = false;
  }
  return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::setPosition(glm::vec3 p) {
  Transform* parentT = parent();
  setLocalPosition(parentT ? parentT->inverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
  // Called for its side effect: it refreshes worldRotation_ when dirty.
  localToWorldMatrix();
  return worldRotation_;
}

void Transform::setRotation(glm::quat q) {
  Transform* parentT = parent();
  setLocalRotation(parentT ? glm::inverse(parentT->rotation()) * q : q);
}

// Without a parent, world and local angles share one hint. With one, the angles are worked out on
// each read, since an ancestor may have turned, and the result becomes the next hint.
glm::vec3 Transform::eulerAngles() const {
  if (!parent()) return localEulerAngles();
  worldEulerHint_ = quatToEuler(rotation(), worldEulerHint_);
  return worldEulerHint_;
}

void Transform::setEulerAngles(glm::vec3 d) {
  if (!parent()) return setLocalEulerAngles(d);
  worldEulerHint_ = glm::vec3(wrap360(d.x), wrap360(d.y), wrap360(d.z));
  setRotation(eulerToQuat(d));
}

// Multiplies scales axis by axis and ignores rotations in between, so it only approximates the
// matrix when a non-uniformly scaled parent has a rotated child.
glm::vec3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::transformPoint(glm::vec3 p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(glm::vec3 p) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::transformDirection(glm::vec3 d) const { return rotation() * d; }
glm::vec3 Transform::inverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }
glm::vec3 Transform::transformVector(glm::vec3 v) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

void Transform::translate(glm::vec3 delta, Space space) {
  // A Self delta is rotated but not scaled: (0, 0, 2) moves two world units along forward,
  // whatever the scale.
  setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
  glm::quat q = eulerToQuat(eulerDegrees);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotate(glm::vec3 axis, float degrees, Space space) {
  if (glm::length(axis) < 1e-12f) return;
  glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
  if (glm::length(axis) < 1e-12f) return;
  glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

// +Z is forward, +Y up, +X right (left-handed, as the renderer draws it).
void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 f = target - position();
  if (glm::length(f) < 1e-12f) return;
  f = glm::normalize(f);
  glm::vec3 r = glm::cross(worldUp, f);
  // Looking straight along worldUp leaves no right vector. With up +Y and a target overhead, +Z
  // stands in and becomes the resulting up; the +X fallback covers a view along Z as well.
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
  if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

Transform* Transform::parent() const {
  GameObject* go = gameObject();
  // A transform without a GameObject counts as parentless; the hierarchy calls below need one
  // attached.
  return go && go->parent() ? go->parent()->transform() : nullptr;
}
bool Transform::setParent(Transform* p, bool stays) {
  return gameObject()->setParent(p ? p->gameObject() : nullptr, stays);
}
int Transform::childCount() const { return gameObject()->childCount(); }
Transform* Transform::getChild(int index) const {
  GameObject* c = gameObject()->child(index);
  return c ? c->transform() : nullptr;
}
Transform* Transform::find(std::string_view path) const {
  GameObject* c = gameObject()->find(path);
  return c ? c->transform() : nullptr;
}
Transform* Transform::root() const {
  GameObject* go = gameObject();
  while (go->parent()) go = go->parent();
  return go->transform();
}

}  // namespace engine
