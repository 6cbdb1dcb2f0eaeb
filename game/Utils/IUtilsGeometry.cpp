// IUtils, geometry: angle folding, vector helpers and the scene-tree helpers.
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "game/Utils/IUtils.h"

namespace game {

// Maps 0 to 0.5 and approaches 0 for large negative and 1 for large positive input.
float IUtils::sigmoid(float x) { return 1.0f / (1.0f + std::exp(-x)); }

float IUtils::reviseAngleIn360(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // A tiny negative remainder such as -1e-8 rounds to exactly 360 when 360 is added, so this
  // second step keeps the result below 360.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

float IUtils::angleRoundIn180(float d) {
  d = reviseAngleIn360(d);
  // The result lies in (-180, 180]: 270 becomes -90, while both 180 and -180 give 180.
  return d > 180.0f ? d - 360.0f : d;
}

float IUtils::AngleSigned(const glm::vec3& a, const glm::vec3& b, const glm::vec3& n) {
  // The sign is positive when the turn from a to b is counterclockwise seen against n. The lengths
  // of a and b cancel out, but n must be a unit vector or the angle is skewed.
  return std::atan2(glm::dot(n, glm::cross(a, b)), glm::dot(a, b)) * 57.29578f;
}

float IUtils::AngleSigned(const glm::vec2& from, const glm::vec2& to) {
  float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  float angle = 0.0f;
  // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. A zero vector
  // skips the division and gives 0.
  if (lengths >= 1e-15f) angle = std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * 57.29578f;
  // A counterclockwise turn is negative here: from (1, 0) to (0, 1) gives -90.
  return from.x * to.y - from.y * to.x > 0.0f ? -angle : angle;
}

bool IUtils::approximatelyEquel(float a, float b, float range) { return std::fabs(a - b) < range; }

int IUtils::getQuadrant(float angle) {
  // Folded into [0, 360], not [0, 360): a positive whole turn is 360, in the fourth quadrant.
  const float turn = angle;
  angle = std::fmod(angle, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  if (angle == 0.0f && turn > 0.0f) angle = 360.0f;
  // An angle on a boundary belongs to the lower quadrant: 90 gives 1 and 180 gives 2.
  if (angle <= 90.0f) return 1;
  if (angle <= 180.0f) return 2;
  if (angle <= 270.0f) return 3;
  return 4;
}

float IUtils::reviseAngle180(float angle) {
  angle = reviseAngleIn360(angle);
  // The direction is lost: 270 and -90 both give 90.
  return angle > 180.0f ? 360.0f - angle : angle;
}

std::string IUtils::convertTo32(int n) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuv";
  // Widened before the sign change, because the smallest int has no positive int counterpart.
  long long v = n;
  bool negative = v < 0;
  if (negative) v = -v;
  std::string out;
  // The body runs at least once, so 0 gives "0". For 100 it puts down 4, then 3 in front of it:
  // "34".
  do {
    out.insert(out.begin(), kDigits[v % 32]);
    v /= 32;
  } while (v > 0);
  return negative ? "-" + out : out;
}

glm::vec3 IUtils::reviseMousePos(const glm::vec3& pos, float canvasWidth) {
  // One factor serves both axes, so y is also in units of the canvas width: on a 960 pixel screen
  // with a 1920 canvas both are doubled.
  const float k = canvasWidth / static_cast<float>(engine::Screen::width());
  return {pos.x * k, pos.y * k, pos.z};
}

void IUtils::changeLayerWithChildrens(engine::GameObject* object, int layer) {
  if (!object) return;
  object->setLayer(layer);
  // An inactive child is passed over with its whole subtree, whereas the object first passed in is
  // set whatever its state.
  for (int i = 0; i < object->childCount(); ++i)
    if (engine::GameObject* c = object->child(i); c->activeSelf()) changeLayerWithChildrens(c, layer);
}

void IUtils::deleteAllChildrens(engine::Transform* transform) {
  if (!transform) return;
  engine::GameObject* parent = transform->gameObject();
  // Counting down keeps the remaining indices valid as children drop out of the list.
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    engine::GameObject* c = parent->child(i);
    // Inside a walk of this tree the engine refuses an immediate destroy; fall back to the
    // end of the frame rather than leave the children.
    if (!engine::Runtime::current().destroyImmediate(c)) engine::Runtime::current().destroy(c);
  }
}

}  // namespace game
