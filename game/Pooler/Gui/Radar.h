// Radar: the HUD's radar square with its sweep line, edge arrows and the speed and position
// texts. A plain object made by the HUD controller; it finds its objects under the instruments'
// template ("Canvas/instruments/radar rect/radar": child 0 the mark parent, 1-4 the up, right,
// down and left arrows, 5 the sweep line). The submarine body feeds speed, heading and position,
// the 3D camera the sweep angle, the radar marks add themselves and light the arrows.
#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class Radar {
 public:
  enum Dir { Up = 0, Right = 1, Down = 2, Left = 3 };
  static constexpr float kHalfSide = 81.0f;  // the square the sweep line reaches, canvas units
  static Radar* instance;

  Radar();
  ~Radar();
  Radar(const Radar&) = delete;
  Radar& operator=(const Radar&) = delete;

  // Metres per second; shown as km/h.
  void setSpeed(float speed);
  // Heading in degrees: the marks turn with it.
  void setAngle(float angle);
  // The submarine's plan position (x, z).
  void setLocation(glm::vec2 loc);
  // The sweep line's angle in degrees; its length reaches the square's edge.
  void setLineAngle(float angle);
  // Puts a mark's object under the mark parent.
  void addPoint(engine::GameObject* mark);
  void showArr(int dir, bool isShow);
  bool isShowArr(int dir) const;
  // The HUD's radar toggle: the radar square at its place, or pushed off screen; its texts stay.
  void setShown(bool shown);

  // The length of the sweep line at that angle (the edge of the square).
  static float lineLength(float angle);

  static constexpr float kHiddenOffset = 1000.0f;  // canvas units to the right while hidden

  float radarZoom = 5.0f;
  engine::Handle<engine::GameObject> radarTrans, pointParent;
  engine::Handle<engine::ui::RectTransform> radarRectTrans, pointParentRectTrans, lineRectTrans;
  engine::Handle<engine::ui::Text> speedText, posText;
  engine::Handle<engine::GameObject> upArrObject, rightArrObject, downArrObject, leftArrObject;

 private:
  engine::GameObject* arrow(int dir) const;
  glm::vec2 shownPosition_{0.0f};
};

}  // namespace game
