// Link arcs as half circles of line renderers.
#include "game/Assembler/ArcDrawer.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/Dparts/DpartTypes.h"

namespace game {

namespace {
// An arc runs from red at the pair's first point to grey at its second, which shows the link's
// direction.
constexpr glm::vec4 kStartColour{1.0f, 0.0f, 0.0f, 1.0f}, kEndColour{0.5f, 0.5f, 0.5f, 1.0f};
}

// The drawer that wakes last becomes the current one, both here and for the code that goes through
// DpartArcDrawer.
void ArcDrawer::awake() {
  instance = this;
  DpartArcDrawer::setInstance(this);
}

void ArcDrawer::start() { DrawAllCurves(); }

void ArcDrawer::onDestroy() {
  // Both checks keep a drawer that has since taken over from being unset by the old one.
  if (instance.get() == this) instance = {};
  if (DpartArcDrawer::instance() == this) DpartArcDrawer::setInstance(nullptr);
}

// Replaces the list only; the arcs on screen stay as they are until the next Regenerate or
// DrawAllCurves.
void ArcDrawer::setPairs(std::vector<Pair> pairs) {
  coordinates.clear();
  for (const Pair& p : pairs) coordinates.push_back({p.first, p.second});
}

void ArcDrawer::Regenerate() { drawCurves(true); }
void ArcDrawer::DrawAllCurves() { drawCurves(false); }

// Replaces all children of this object with fresh arcs, so nothing else should be parented to it.
// With `now` set the old arcs are destroyed at once where destroyImmediate succeeds, and otherwise
// through the ordinary destroy.
void ArcDrawer::drawCurves(bool now) {
  engine::GameObject* self = gameObject();
  std::vector<engine::GameObject*> old;
  // Collected first, because destroying a child while walking the list could shift the indices.
  for (int i = 0; i < self->childCount(); ++i) old.push_back(self->child(i));
  for (engine::GameObject* o : old)
    if (!now || !engine::destroyImmediate(o)) engine::destroy(o);
  // Made on first use, then shared by every arc and kept across redraws.
  if (!lineMaterial) lineMaterial = engine::Material::create("Sprite");
  for (const VectorPair& pair : coordinates) CreateArc(pair.a, pair.b);
}

void ArcDrawer::CreateArc(glm::vec3 a, glm::vec3 b) {
  // Points this close together give no visible arc, so no object is made for them.
  if (glm::distance(a, b) < kMinPairDistance) return;
  engine::GameObject* line = engine::GameObject::create("Arc_Line", gameObject());
  line->setLayer(DPART_LAYER);
  auto* renderer = line->addComponent<engine::LineRenderer>();
  // The points are world coordinates; this object's own transform must not move them.
  renderer->useWorldSpace = true;
  renderer->setWidth(lineWidth);
  renderer->material = lineMaterial;
  renderer->setColors(kStartColour, kEndColour);
  renderer->setPositions(CalculateSemicirclePoints(a, b, segments));
}

// Picks a random direction for the arc to bulge in, so links between nearby points spread apart
// and each redraw looks different. Three normally distributed components favour no direction.
std::vector<glm::vec3> ArcDrawer::CalculateSemicirclePoints(glm::vec3 a, glm::vec3 b, int count) {
  std::normal_distribution<float> gauss;
  glm::vec3 r(gauss(random_), gauss(random_), gauss(random_));
  // A vector of almost no length cannot be normalized, so up stands in for it.
  r = glm::length(r) > 1e-6f ? glm::normalize(r) : glm::vec3(0.0f, 1.0f, 0.0f);
  return CalculateSemicirclePoints(a, b, count, r);
}

// Turns a about the midpoint, around an axis at right angles to ab, in `count` equal steps up to
// 180 degrees, where it meets b. For a = (0,0,0), b = (2,0,0), r = (0,1,0) and count 2, the axis
// is +Z and the points are a, (1,-1,0) and b.
std::vector<glm::vec3> ArcDrawer::CalculateSemicirclePoints(glm::vec3 a, glm::vec3 b, int count,
                                                            glm::vec3 r) {
  // Keeps the division by count valid; a count of 1 gives the straight line from a to b.
  count = std::max(count, 1);
  const glm::vec3 ab = b - a;
  const glm::vec3 dir = glm::length(ab) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(ab);
  if (glm::dot(dir, r) > 0.99f) r = {0.0f, 1.0f, 0.0f};
  // r along dir (either way) spans no plane: the first world axis that does is taken.
  glm::vec3 axis = glm::cross(dir, r);
  // For a vertical link with r up, the Y axis gives a zero cross product again and X is the one
  // that works. Once the axis is long enough the remaining candidates are ignored.
  for (glm::vec3 other : {glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)})
    if (glm::length(axis) < 1e-4f) axis = glm::cross(dir, other);
  // Still zero only when a and b coincide: any axis will do then, but normalizing zero would give
  // NaN.
  axis = glm::length(axis) < 1e-6f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::normalize(axis);
  const glm::vec3 m = (a + b) * 0.5f;
  std::vector<glm::vec3> points;
  points.reserve(static_cast<size_t>(count) + 1);
  for (int i = 0; i <= count; ++i) {
    const float angle = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(count);
    points.push_back(m + glm::angleAxis(angle, axis) * (a - m));
  }
  // The ends exactly at a and b, free of rounding in the turn.
  points.front() = a;
  points.back() = b;
  return points;
}

}  // namespace game
