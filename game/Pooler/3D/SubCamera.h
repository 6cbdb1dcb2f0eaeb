// The sea scene's 3D camera controller. It orbits, pans and zooms around the submarine while the
// 3D view is the main view, rides with the last weapon fired (follow mode), looks out of a
// part's aiming point (aim mode) and hovers over a spot for placing station items (build-station
// mode). Every frame it also publishes the camera's heading as the firing heading and the
// radar line, and the sea height at the camera for the underwater look.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/lighting/Light.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Pooler/SeaRun.h"

namespace game {

class SphereRangeConstraint3D;

class SubCamera : public engine::Component {
 public:
  // Scene objects the camera finds when it is created.
  static constexpr const char* kFollowSubPath = "3D FollowSub";
  static constexpr const char* kFollowRootPath = "3D FollowRoot";
  static constexpr const char* kBuildPointPath = "3D FollowSub/BuildPoint";
  static constexpr const char* kSubmarinePath = "3D MainSubmarine";

  static constexpr float kOrbitDegrees = 30.0f;  // orbit gain; half the field of view in aim mode
  static constexpr float kPointerTurn = 0.005f * 3.0f;
  static constexpr float kPanPerPixel = -0.01f;
  static constexpr float kMinFov = 2.0f, kMaxFov = 60.0f, kWheelFov = -50.0f;
  static constexpr float kFollowFov = 60.0f;
  static constexpr float kFollowBack = -2.0f;     // behind the followed weapon, along its forward
  static constexpr float kReturnDelay = 1.0f;     // seconds after a followed weapon is gone
  static constexpr float kStationHeight = 50.0f;  // above the spot in build-station mode
  static constexpr glm::vec3 kStationLook{89.0f, -89.0f, 0.0f};
  static constexpr float kMinConstraintSize = 10.0f, kConstraintPerSize = 3.0f;

  static engine::Handle<SubCamera> instance;
  // The camera's modes in the current run.
  static SubCameraRun& run() { return SeaRun::current().subCamera; }

  engine::Handle<engine::GameObject> aimMask;  // set in the scene
  engine::Handle<engine::Transform> aimTransform;
  bool isShowMask = false;
  engine::Handle<engine::ui::Button> followButton;  // set in the scene
  engine::Handle<engine::ui::Text> followButtonText;
  engine::Handle<engine::Transform> followTransform;
  engine::Handle<engine::Transform> followRoot;
  glm::vec3 lastPosition{0.0f};
  glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Handle<engine::Camera> camera3D;
  engine::Handle<engine::Light> light;
  engine::Handle<engine::Transform> buildPointTrans;
  glm::vec3 lastPos{0.0f};  // canvas-scaled pointer of an orbit drag; zero when none
  bool lockRotate = false;
  bool isPointGUI = false;
  engine::Handle<engine::Transform> followSubTrans;
  engine::Handle<engine::Transform> rotateCenterTrans;
  glm::vec3 lastPonitPos{0.0f};                        // screen pointer of a pan drag; zero when none
  engine::Handle<SphereRangeConstraint3D> constraint;  // set in the scene

  void setFollow(bool open);
  void onFollowButtonClick() { setFollow(!run().isFollowMode); }
  void returnToMainSubmarine() { setFollow(false); }
  // A player weapon (or the gun script) is going away.
  void onFollowTransformDestory(engine::Transform* wt);
  void setAimMode(bool open, engine::Transform* rotateCenter, glm::vec3 eulerAngles, bool showMask);
  void resetCamera(bool resetPosition);
  void setBuilderStationMode(bool set, glm::vec3 position);

  // The per-frame steps, in the order update runs them.
  void follow();
  void setRadarLineAngle();
  void move();
  void rotate();
  void rotateX(glm::vec3 pointer);
  void rotateY(glm::vec3 pointer);
  void pcScale();
  void sendSeaLevelData();

  // The constraint's radius for the submarine's part bounds.
  static float constraintRadiusFor(glm::vec3 boundsSize);
  // Where the radar line's angle goes to the HUD radar.
  static void sendRadarLineAngle(float angle);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  engine::Transform* submarine() const;
  void savePose();
  void setLight(bool on);
  engine::Routine returnLater();
  // Turns the camera round the orbit centre by a pointer move along one screen axis.
  void orbitAbout(glm::vec3 axis, float pointerDelta);
};

}  // namespace game
