// RadarPoint: a 3D object's mark on the HUD radar, with an optional depth text (its first
// child). The mark sits under the radar's mark parent, which turns with the submarine's heading;
// it shows only inside the radar's square and, when flagged, lights the edge arrow of the side
// it lies beyond. RadarArrClear puts the arrows out every frame before the marks run.
#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class RadarPoint : public engine::Component {
 public:
  static constexpr float kRim = 80.0f;  // half side of the part of the radar where marks show

  // Whether a mark at pp (radar space) shows: the range is half-open, [-80, 80).
  static bool isVisibleAt(glm::vec2 pp);
  // Whether pp lies beyond side dir (0 top, 1 right, 2 bottom, 3 left); false for other dirs.
  static bool isBeyond(glm::vec2 pp, int dir);
  // The mark's place under the mark parent: world plan position (x, z) against the
  // submarine's coordinate in game metres, at the radar's zoom.
  static glm::vec2 markPosition(glm::vec2 worldXZ, glm::vec2 subCoorXZ, float zoom);

  std::string pointTemplate;  // template path of the mark
  engine::Handle<engine::GameObject> pointObject;
  bool hasDeepTxt = false;
  bool isShowBoradArrow = false;
  engine::Handle<engine::ui::RectTransform> pointRectTrans;
  engine::Handle<engine::ui::Text> deepTxt;
  engine::Rect lifeRect{-kRim, -kRim, 2 * kRim, 2 * kRim};
  glm::vec2 wp{0.0f}, pp{0.0f};

  void SetActive(bool a);
  bool isShowArr(int dir) const { return isBeyond(pp, dir); }

  void start() override;
  void lateUpdate() override;
  void onDestroy() override;
};

class RadarArrClear : public engine::Component {
 public:
  void update() override;
};

}  // namespace game
