// RotationJoint: the rules the joint run-scripts share (RotationRS, Rotation2RS, Rotation3RS and
// ClawRS). A piece turns about one local axis by rewriting one of its local Euler angles; no
// physics joint is involved, so a piece's colliders move with it inside the hull's body.
//
// A piece's joystick step, once a frame while its part is selected and its stick held:
//   gate closed (a steering call came in since)  -> open it, move nothing this frame
//   otherwise  c = the engine's read-back angle on the axis, in [0, 360), not wrapped
//              n = rotatelimit(c + delta), delta = -dt * y * headSpeed or +dt * x * baseSpeed
// A steering step (setAngle, the turret aim's) moves a piece toward a target at a set speed:
//   d = target - c in [0, 360)    d > 1: full speed    0.2 < d <= 1: a fifth    0.1 < d <= 0.2: snap
//   d <= 0.1: still               the direction is negative when d > 180
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/RunScript.h"

namespace game {

class SelectorRS;
namespace Vornak {
class IJoystick;
}

class RotationJoint : public RunScript {
 public:
  using Limit = std::vector<float>;  // [min, max] in degrees; any other length is no limit

  // The angle an axis selector names: e.x if axis.x == 1, else e.y if axis.y == 1, else e.z if
  // axis.z == 1, else 0. The comparisons are exact.
  static float getVector3Component(glm::vec3 vector3, glm::vec3 axis);
  // Without a limit the angle comes back as it is (not wrapped); with one it is wrapped into
  // (-180, 180] and clamped, the lower bound tested first.
  static float rotatelimit(float angle, const Limit& limit);
  // One steering step of a piece toward `angle` degrees from its rest angle.
  void setAngle(float angle, engine::Transform* rotateTransform, float startAngle, const Limit& rotateLimit,
                glm::vec3 axis, float speed) const;

  // At start, in play: the selector, the panel's stick of each stage, the rest angle and gate of
  // each piece. Every frame, in play while selected: each stage whose stick is held takes its
  // head step, then its base step.
  void start() override;
  void update() override;

 protected:
  explicit RotationJoint(int stages) : stages_(stages) {}

  // The fields of one piece, for the joints that keep several of each kind.
  struct Piece {
    engine::Handle<engine::Transform>& transform;
    float& speed;
    glm::vec3& axis;
    Limit& limit;
    glm::vec3& euler;
    float& startAngle;
    bool& gate;
  };
  // The joystick steps of a head (y, negated) and a base (x), returning the angle written; and a
  // piece's steering call at half its speed, which closes its gate.
  static std::optional<float> headStep(const Piece& head, const engine::Handle<Vornak::IJoystick>& joystick);
  static std::optional<float> baseStep(const Piece& base, const engine::Handle<Vornak::IJoystick>& joystick);
  void steer(const Piece& piece, float angle) const;
  static void rest(const Piece& piece) {
    rest(piece.transform.get(), piece.axis, piece.startAngle, piece.gate);
  }

  // The Euler angles e with the axis' component replaced by v: e * (1 - axis) + v * axis.
  static glm::vec3 compose(glm::vec3 e, glm::vec3 axis, float v) { return e * (1.0f - axis) + v * axis; }
  // One joystick step of a piece (see above); `euler` keeps the angles read. Returns the angle
  // written, or nothing when the piece is absent or its gate was closed.
  static std::optional<float> stickStep(engine::Transform* piece, bool& gate, glm::vec3& euler,
                                        glm::vec3 axis, const Limit& limit, float delta);
  // At start: the rest angle of a piece on its axis and its open gate; an absent piece rests at
  // 0 with its gate closed.
  static void rest(const engine::Transform* piece, glm::vec3 axis, float& startAngle, bool& gate);
  // The tap selector on the part and joystick n (1-3) of the part panel, taken at start.
  SelectorRS* ownSelector() const;
  static Vornak::IJoystick* panelJoystick(int n);
  // The per-frame steps act only in play, while the part is selected.
  static bool selecting(const engine::Handle<SelectorRS>& selector);
  static bool held(const engine::Handle<Vornak::IJoystick>& joystick);
  // The stick's (x, y); (0, 0) without one.
  static glm::vec2 stick(const engine::Handle<Vornak::IJoystick>& joystick);

  // Each joint maps stage n (1 to its stage count) onto its own fields.
  virtual Piece head(int stage) = 0;
  virtual Piece base(int stage) = 0;
  virtual engine::Handle<Vornak::IJoystick>& joystick(int stage) = 0;
  virtual engine::Handle<SelectorRS>& selector() = 0;
  // One head step of a stage (the claw moves its second jaw with it).
  virtual void headStageStep(int stage) { headStep(head(stage), joystick(stage)); }

 private:
  int stages_;
};

}  // namespace game
