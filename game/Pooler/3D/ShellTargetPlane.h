// ShellTargetPlane: the gun's impact marker on the sea, with a HUD text of its distance from the
// submarine. The gun's script moves it while the gun is the selected part above water and parks
// it (with its text) at (0, 9999, 0) otherwise. One in the sea scene.
#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace game {

class ShellTargetPlane : public engine::Component {
 public:
  static constexpr glm::vec3 kParked{0.0f, 9999.0f, 0.0f};
  static constexpr float kMarkerHeight = 0.01f;

  static engine::Handle<ShellTargetPlane> instance;

  engine::Handle<engine::ui::Text> distanceTxt;  // set in the scene
  float distanceTxtHeight = 1;                   // above the marker, where the text stands
  engine::Handle<engine::Camera> Camera3D;       // the 3D view's camera, taken at start

  // false parks the marker and its text; true does nothing (the next setPosition shows it).
  static void show(bool s);
  // The marker at the predicted impact point; the text over it while the camera faces it.
  static void setPosition(glm::vec3 position);
  // "[1200m]" up to 1200 game metres, "[1.2km]" beyond.
  static std::string distanceText(float metres);

  void awake() override;
  void start() override;
  void onDestroy() override;
};

}  // namespace game
