// SeabedTerrain: one square tile of the sea floor, built when it starts from a height function
// of world x and z (smooth hills over a base depth), so neighbouring tiles meet without a seam.
// It draws itself and carries a static mesh collider for rays, weapons and sinking boats; the
// tile's object holds the tag "terrain" and the seabed layer 10 (Pooler's terrain mask 1024).
#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace game {

class SeabedTerrain : public engine::Component {
 public:
  float size = 800;         // world units along x and z, centred on the object
  int cells = 64;           // quads along each side
  float baseHeight = -45;   // mean world height of the floor
  float relief = 22;        // hills rise and valleys fall about this much
  float featureSize = 140;  // world units between hills
  int seed = 7;
  glm::vec4 color{0.55f, 0.5f, 0.38f, 1.0f};

  // World height of the floor at world (x, z).
  float heightAt(float x, float z) const;

  void start() override;
};

}  // namespace game
