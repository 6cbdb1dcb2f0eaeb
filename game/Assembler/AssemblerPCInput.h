// AssemblerPCInput: the assembler's keys on every build. Escape lets go of the selection,
// Delete removes it; held arrows and Page Up / Page Down nudge the selection 0.001 a frame along
// each object's own axes (no undo step; the speed follows the frame rate). None of them while a
// text field has the keys.
#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace game {

class AssemblerPCInput : public engine::Component {
 public:
  static constexpr float kNudge = 0.001f;
  // The selection panel's cancel and delete, once it exists; until then the toolkit's own.
  static std::function<void()> onEscape;
  static std::function<void()> onDelete;

  void update() override;
  // A focused text field takes the keys: typing a name neither moves nor deletes parts.
  static bool isTyping();
};

}  // namespace game
