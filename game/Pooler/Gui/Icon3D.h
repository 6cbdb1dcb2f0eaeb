// Icon3D: a screen-space icon that follows a 3D object on the HUD canvas, with an optional
// distance text (its first child) and a fade with distance. Which icons show is filtered by
// the advanced sonar's mode (Icon3D::run().showMode) and by the icon's tag.
#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Pooler/SeaRun.h"

namespace engine {
class Camera;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Icon3D : public engine::Component {
 public:
  static Icon3DRun& run() { return SeaRun::current().icons; }

  static constexpr int kIconLayer = 8;
  // With the 3D view as the small inset, icons stay only inside its corner of the canvas.
  static constexpr float kInsetMaxX = -163.0f, kInsetMinY = 100.0f;

  // Whether an icon of that tag shows in that sonar mode.
  static bool showsTag(int showMode, int iconTag);
  // a: distance in game metres.
  static std::string distanceText(float a);
  static float alphaForDistance(float a);

  std::string iconTemplate;  // template path of the icon
  engine::Handle<engine::GameObject> iconGameObject;
  bool hasDistanceTxt = false;
  bool transparentWithDistance = false;
  int iconTag = 0;
  glm::vec4 color{1.0f};
  engine::Handle<engine::ui::Text> distanceTxt;
  engine::Handle<engine::ui::RectTransform> iconRectTrans;
  engine::Handle<engine::ui::Image> iconImage;

  void setIconColor(glm::vec4 c);
  void setIconTag(int tag) { iconTag = tag; }

  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  engine::Handle<engine::Camera> camera3D_;
  engine::Handle<engine::ui::RectTransform> canvasTrans_;
};

}  // namespace game
