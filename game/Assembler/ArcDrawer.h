// ArcDrawer: draws the link arcs of the selected part, one half circle ("Arc_Line", a line
// renderer, red at the selected part to grey at the linked one) per pair of world points. The
// part model hands it the pairs and asks it to redraw (DpartArcDrawer); each redraw turns every
// arc into a new random plane.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Dparts/AssemblerBridge.h"

namespace engine {
class Material;
}

namespace game {

class ArcDrawer : public engine::Component, public DpartArcDrawer {
 public:
  struct VectorPair {
    glm::vec3 a, b;
  };
  static inline engine::Handle<ArcDrawer> instance;
  static constexpr float kMinPairDistance = 0.001f;

  float lineWidth = 0.1f;
  int segments = 50;
  std::vector<VectorPair> coordinates;
  std::shared_ptr<engine::Material> lineMaterial;

  void awake() override;
  void start() override;
  void onDestroy() override;

  // DpartArcDrawer
  void setPairs(std::vector<Pair> pairs) override;
  void regenerate() override { Regenerate(); }

  // Every arc made again from `coordinates`; the old lines go at once.
  void Regenerate();
  // The same at start; the old lines go at the frame's end.
  void DrawAllCurves();
  // One "Arc_Line" child from a to b; nothing for points closer than 0.001.
  void CreateArc(glm::vec3 a, glm::vec3 b);
  // count + 1 points of a half circle from a to b in a random plane through both.
  std::vector<glm::vec3> CalculateSemicirclePoints(glm::vec3 a, glm::vec3 b, int count);
  // The same in the plane that holds a, b and the direction r (another plane when r is along
  // a - b, so no point is ever NaN).
  static std::vector<glm::vec3> CalculateSemicirclePoints(glm::vec3 a, glm::vec3 b, int count, glm::vec3 r);

 private:
  void drawCurves(bool now);
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace game
