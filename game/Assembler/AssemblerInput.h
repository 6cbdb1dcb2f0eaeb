// AssemblerInput: placing one part from the open palette with press, drag and release in the
// 3D view, in the three place modes and with unit snapping; the placement box and the drag
// plane; the per-object action on the selection the panels use.
//
// Frame by frame (nothing at all in a frame whose pointer is over the UI):
//   press    with a chosen palette entry and no placing under way: the part is made, registered
//            as created, its colliders off, the picking switched off; mirror mode adds a partner
//   drag     every frame while placing: the part follows the pointer (onto parts, the drag
//            plane, or the origin)
//   release  the part selected, colliders on (partner too), the palette entry cleared, picking on
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/Dparts/Dpart.h"

namespace game {

class Assembler;
class DpartsEngine;

class AssemblerInput : public engine::Component {
 public:
  struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  // the plane holds the points p with dot(normal, p) + distance = 0
  };
  static constexpr float kBox = 15.0f;  // the assembly space: |x|, |y|, |z| <= 15

  static Plane dragPlane;
  static DpartRef mouseSelectUnplaceDPart;  // the part being placed
  // What the open palette has chosen for ASSEMBLER_GROUP_MODE (0 catalogue, 1 groups, 2
  // custom), and how the choice is cleared: set by the palettes.
  static std::function<Dpart*(int groupMode)> chosenTemplate;
  static std::function<void()> clearChosen;
  // Shown once a part is placed (the part panel).
  static std::function<void()> onPlaced;

  engine::Handle<engine::Camera> camera3D;
  engine::Handle<engine::Component> SceneComponent;  // the picking, off while placing
  glm::vec3 point{0.0f};

  void start() override;
  void update() override;
  void onDestroy() override;

  // The action on every live object of the selection, in order.
  static void changeSelectDpart(const std::function<void(engine::GameObject&)>& action);
  static bool isAt3DMap(glm::vec3 p);
  // Halves go to the even neighbour.
  static float roundHalfEven(float v);
  static glm::vec3 roundHalfEven(glm::vec3 v);
  // The pointer ray on the drag plane (snapped when snapping is on); false behind the camera,
  // along the plane or outside the box.
  bool GetPointOnDragPlane(glm::vec3& out) const;
  // The first collider under the pointer, else the drag-plane point.
  bool GetPointOnPoint(glm::vec3& out) const;

  void clickDown();
  void movingMouse();
  void clickUp();
  // Takes the unplaced part (and its partner) away and out of the history.
  static void cancelPlacing();
  bool isPlacing() const { return static_cast<bool>(mouseSelectUnplaceDPart); }

 private:
  engine::Ray pointerRay() const;
  void setPicking(bool on);
  DpartsEngine* dpartsEngine() const;
};

}  // namespace game
