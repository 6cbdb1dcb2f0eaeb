// The tools that put a station or a station component on the surface by hand: Place3DItem for a
// new object (it waits below the world until the first tap), Modify3DItem for one already
// standing. While one is on an object the sea camera looks from above and the yes/no bar holds
// confirm, cancel, rotate, up and down.
#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEvent.h"
#include "game/Utils/IPoint.h"

namespace engine {
class BoxCollider;
}

namespace game {

class EarthCurvatureObjectController;
class Station;

// What both tools share: the pointer ray onto the placement layer, following the pointer, and
// the yes/no bar.
class Station3DTool : public engine::Component {
 public:
  static constexpr int kColliderTerrainLayer = 1024;
  static constexpr float kRayLength = 100;
  static constexpr int kToastFrames = 100;

  engine::Handle<engine::Camera> Camera3DWorld;
  glm::vec3 position{0.0f};
  bool isClickDown = false;
  bool isPlace = false;
  std::vector<engine::Handle<engine::BoxCollider>> boxColliders;
  engine::Handle<Station> station;

  void setStation(Station* s);
  // Whether a placing or editing tool waits for its confirm or cancel anywhere in the scene.
  static bool isAnyOpen();
  // The surface point under a screen position; false when the 3D view is not the main view,
  // nothing is hit or the pointer is over the interface.
  bool getMouseVectorOn3D(glm::vec2 screen, glm::vec3& point) const;
  // A press, a drag or a release of the pointer at a screen position.
  void pointerStep(bool down, bool held, bool up, glm::vec2 screen);

  virtual void onTrueButtonClick() = 0;
  virtual void onFalseButtonClick() = 0;
  void onRotateButtonClick();
  void onUpButtonClick();
  void onDownButtonClick();

  void start() override;
  void update() override;

 protected:
  virtual float rotateStep() const = 0;
  virtual float moveStep() const = 0;
  virtual bool canMove() const { return true; }
  void setColliders(bool on);
  // Tool gone, camera back, bar hidden.
  void finish();
  // While the pointer holds the object, the view does not orbit under it.
  void holdView(bool hold);

 private:
  bool holdingView_ = false;
};

class Place3DItem : public Station3DTool {
 public:
  static constexpr float kRotate = 30, kMove = 0.5f;
  static constexpr glm::vec3 kHiddenPosition{0, -9999, 0};

  std::vector<IPoint> materialBlocksCoor;
  engine::Handle<EarthCurvatureObjectController> earthCurvatureObjectController;
  // Raised once with `station` when the place is confirmed.
  engine::ui::UiEvent<Station&> OnPlaceFinish;
  // Tested at the confirm: false keeps the tool open with "Inadequate blocks.".
  std::function<bool()> canConfirm;

  void setMaterialBlocksCoor(std::vector<IPoint> cells) { materialBlocksCoor = std::move(cells); }

  void onTrueButtonClick() override;
  void onFalseButtonClick() override;
  void start() override;

 protected:
  float rotateStep() const override { return kRotate; }
  float moveStep() const override { return kMove; }
};

class Modify3DItem : public Station3DTool {
 public:
  static constexpr float kRotate = 15, kMove = 0.1f;

  bool isCanMove = true;
  glm::vec3 orgPosition{0.0f};
  glm::vec3 orgEulerAngle{0.0f};

  void setIsCanMove(bool on) { isCanMove = on; }
  void onTrueButtonClick() override;
  void onFalseButtonClick() override;
  void start() override;

 protected:
  float rotateStep() const override { return kRotate; }
  float moveStep() const override { return kMove; }
  bool canMove() const override { return isCanMove; }
};

}  // namespace game
