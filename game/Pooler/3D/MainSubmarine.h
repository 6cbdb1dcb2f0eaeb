// The player submarine's 3D body as the sea scene's set-up and tick see it: the statics read
// across the scene and the few operations the set-up uses. The body dynamics fill it later.
#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

namespace game {

class MainSubmarine : public engine::Component {
 public:
  static engine::Handle<MainSubmarine> instance;

  static float speed;
  static float deep;  // -10 x world height: positive below the sea line
  static float verticalSpeed;
  static float pitch;      // body right axis . world down
  static float inversion;  // body up axis . world up
  static float seaLevel;   // sea height at the submarine
  static bool isRunSurface;
  static float forwardForce;
  static int forward;
  static int lightLevel;
  static glm::vec4 lightColor;
  static glm::vec3 weightCenter;
  static engine::Bounds bounds;  // of the part assembly, in the body's space
  static float fireAngle;
  static float tonnage;  // dry hull cells lost (negative) x 30

  // Back to the values of a new run.
  static void resetStatics();

  void awake() override;
  // The body starts at the origin with zero angles and no motion.
  void start() override;
  // Attitude and depth from the body's pose.
  void update() override;
  void onDestroy() override;

  // The parts are built; bounds in the body's space.
  void onDpartMapLoadFinish(const engine::Bounds& dpartBounds);
  // Puts the body at a world pose (Euler degrees) at rest.
  void placeAt(glm::vec3 position, glm::vec3 eulerAngles);
  glm::vec3 velocity() const;
};

}  // namespace game
