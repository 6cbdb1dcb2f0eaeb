// IUtils, bounds and centres: the world box of an object's meshes, re-centring children on
// their parent, and collider centres.
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Utils/IUtils.h"

namespace game {
namespace {

// Starts inverted, so a box that meets no renderer keeps extents of -99999.
struct BoundsAccumulator {
  glm::vec3 lo{99999.0f};
  glm::vec3 hi{-99999.0f};

  void add(const engine::GameObject* object) {
    if (!object) return;
    for (const engine::MeshRenderer* r : object->getComponentsInChildren<engine::MeshRenderer>()) {
      if (r->gameObject()->name() == "Lightbeam") continue;  // the searchlight's cone is not hull
      const engine::Bounds b = r->bounds();
      lo = glm::min(lo, b.min());
      hi = glm::max(hi, b.max());
    }
  }
  engine::Bounds result() const { return engine::Bounds::fromMinMax(lo, hi); }
};

}  // namespace

engine::Bounds IUtils::GetBounds(const engine::GameObject* object) {
  BoundsAccumulator box;
  box.add(object);
  return box.result();
}

engine::Bounds IUtils::GetBounds(std::span<engine::GameObject* const> objects) {
  BoundsAccumulator box;
  for (const engine::GameObject* o : objects) box.add(o);
  return box.result();
}

glm::vec3 IUtils::centerOnChildrens(engine::GameObject* parent, const glm::vec3& offset) {
  if (!parent || parent->childCount() == 0) return glm::vec3(0.0f);
  std::vector<engine::GameObject*> children;
  for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->child(i));
  engine::Transform* t = parent->transform();
  const glm::vec3 shift = t->inverseTransformPoint(GetBounds(children).center) + offset;
  for (engine::GameObject* c : children)
    c->transform()->setLocalPosition(c->transform()->localPosition() - shift);
  return shift;
}

glm::vec3 IUtils::GetCenterOfObject(const engine::GameObject* parent) {
  if (!parent || parent->childCount() == 0) return glm::vec3(0.0f);
  glm::vec3 weighted(0.0f);
  float total = 0.0f;
  for (const engine::Collider* c : parent->getComponentsInChildren<engine::Collider>(true)) {
    const engine::GameObject* owner = c->gameObject();
    if (owner == parent || !owner->activeSelf()) continue;
    const engine::Aabb box = c->bounds();
    const glm::vec3 size = box.size();
    const float volume = size.x * size.y * size.z;
    weighted += box.center() * volume;
    total += volume;
  }
  // The centres are world points already; with no volume there is no centre to weigh.
  return total > 0.0f ? weighted / total : glm::vec3(0.0f);
}

glm::vec3 IUtils::GetCenterOfObjects(std::span<engine::GameObject* const> objects) {
  glm::vec3 sum(0.0f);
  int n = 0;
  for (const engine::GameObject* o : objects) {
    if (!o) continue;
    const engine::Collider* c = o->getComponent<engine::Collider>();
    if (!c) continue;
    sum += c->bounds().center();
    ++n;
  }
  return n > 0 ? sum / static_cast<float>(n) : glm::vec3(0.0f);
}

}  // namespace game
