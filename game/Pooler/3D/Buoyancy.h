// The submarine's buoyancy: four float points push with a force that is zero at the design
// draught, grows as the hull sinks deeper and pulls down with the flooded cells. Also the sea
// height anywhere, from the same waves the 3D sea draws.
#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/water/WaterSurface.h"
#include "game/Pooler/SeaRun.h"

namespace game {

class Buoyancy : public engine::Component {
 public:
  // The waterline and waves of the current run.
  static BuoyancyRun& run() { return SeaRun::current().buoyancy; }
  // Height of the sea surface over the point: 0 for a flat sea (wave mode 0) or without waves.
  static float getWaterHeight(const glm::vec3& point);

  // Wave materials of the two sea variants; unset, the scene's drawn sea serves.
  std::shared_ptr<const engine::WaterMaterial> WaterMaterial1, WaterMaterial2;
  engine::Bounds bounds;
  float YTop = 0, YBottom = 0, h1 = 0, h = 0;
  std::array<glm::vec3, 4> floatPoint{};
  float tonnage = 0;
  bool isInit = false;
  float lastInversion = 1;

  void start() override;
  // The run steps its members in a stated order (SeaRun.h); physicsStep is this one's.
  void fixedUpdate() override;
  void physicsStep();
  // The vertical force at one float point: s the submerged depth of the hull's extent there,
  // g gravity y x mass, T the flooding term.
  static float pointForce(float s, float g, float T);
};

}  // namespace game
