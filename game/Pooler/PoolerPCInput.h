// PoolerPCInput: the keyboard of the sea scene. Escape (fixed) opens the pause menu; the named
// actions of the key bindings (engine::KeyBindings) work the HUD and the part panel exactly as
// their on-screen controls do, every frame in this order:
//
//   action                 when      effect
//   Escape key             pressed   PoolerUI::onMenuButtonClick
//   Turn left / right      held      main stick x -0.5 / +0.5; left wins
//   Pitch up / down        held      main stick y -0.5 / +0.5; up wins
//   Roll Left / Right      held      roll bar 0 / 1 and pushed; left wins; 0.5 after a release
//   Joint 1 Up / Down      held      part-panel stick 1 y +0.5 / -0.5; down wins
//   Joint 1 Left / Right   held      stick 1 x -0.5 / +0.5; right wins
//   Fire                   pressed   the fire button
//   Float / Dive           pressed, released   hold up / down on, off
//   Auto balance           pressed   flips the auto button (the HUD reads it every frame)
//   Switch view, Open light, Hide radar, Hide small window
//                          pressed   flips that toggle and runs its handler
//   Switch weapon          pressed   nothing yet
//   thrust, the first that acts of:
//     Increase thrust      held      power bar + 0.02 (held to 0..1), pushed, every frame
//     Reduce thrust        held      power bar - 0.02, pushed
//     Full thrust          pressed   power bar 1, pushed
//     Stop thrust          pressed   power bar 0, pushed
//     Switch Forward/Back  pressed   flips the direction button and runs its handler
//   Custom button 1 / 2    pressed, released   hold custom 1 / 2 on, off
// Float, Dive and the custom buttons take both presses first, then both releases.
//
// A stick axis is the winning held action's value, else 0, and 0 in a frame where one of its
// actions was released. A stick is written (and marked changing) only in a frame where one of
// its four actions is held or released, so between key presses the pointer still drives it.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class KeyBindings;
}

namespace game {

class PoolerUI;

class PoolerPCInput : public engine::Component {
 public:
  static constexpr float kStick = 0.5f;
  static constexpr float kThrustStep = 0.02f;

  void update() override;
  // One frame of the table against the given bindings and HUD.
  static void apply(const engine::KeyBindings& keys, PoolerUI& hud);
};

}  // namespace game
