// The thrust arrow and its propeller list.
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/World.h"

namespace game {

void AssemblerForceArrow::awake() {
  instance = this;
  // emplace replaces a list left by an earlier marker with an empty one, so handles added before
  // this point are dropped.
  propellers.emplace();
}

void AssemblerForceArrow::onDestroy() {
  // A newer marker may already have taken the slot; only the current holder empties it.
  if (instance.get() == this) instance = {};
}

void AssemblerForceArrow::update() {
  if (World::GameMode != World::GameMode_Assembler) return;
  // The switch is tested first, so with it off the propellers are not walked at all.
  if (!showWeightCenter || !placeAtPropellers()) transform()->setPosition(kParked);
}

bool AssemblerForceArrow::placeAtPropellers() {
  if (!propellers) return false;
  glm::vec3 sum{0.0f}, at{0.0f};
  int n = 0;
  for (const auto& h : *propellers)
    if (PropellerRS* p = h.get(); p && p->isActiveAndEnabled()) {
      sum += p->getForceVector();
      at += p->transform()->position();
      ++n;
    }
  // Leaves before the division by n, with the arrow and both stored vectors unchanged.
  if (n == 0) return false;
  forceCenter = at / static_cast<float>(n);
  // Opposed thrusts such as (1,0,0) and (-1,0,0) sum to zero, which cannot be normalised. The zero
  // vector stored instead makes the turn below be skipped, so the arrow still moves but keeps its
  // last rotation.
  forceVector = glm::length(sum) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(sum);
  transform()->setPosition(forceCenter);
  if (glm::length(forceVector) > 0 && glm::length(axis) > 0)
    transform()->setRotation(glm::rotation(glm::normalize(axis), forceVector));
  return true;
}

}  // namespace game
