/*
 * Turns the keyboard into edits of the selection shared through IRT, once per update. A focused
 * text field ends the update before any key is read. Escape and Delete act on the frame of the
 * press, while the nudge keys act on each frame they are held. A callback in onEscape or onDelete
 * replaces the direct route through IRT instead of adding to it.
 */
#include "game/Assembler/AssemblerPCInput.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Assembler/IRT.h"

namespace game {

std::function<void()> AssemblerPCInput::onEscape;
std::function<void()> AssemblerPCInput::onDelete;

bool AssemblerPCInput::isTyping() {
  const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  const engine::GameObject* selected = events ? events->selected() : nullptr;
  const auto* field = selected ? selected->getComponent<engine::ui::InputField>() : nullptr;
  return field && field->isFocused();
}

void AssemblerPCInput::update() {
  using engine::Input;
  if (isTyping()) return;
  if (Input::getKeyDown("escape")) {
    if (onEscape)
      onEscape();
    else if (IRT::Undo && IRT::Selection && !IRT::Selection->empty())
      IRT::Undo->select({}, nullptr);
  }
  if (Input::getKeyDown("delete")) {
    if (onDelete)
      onDelete();
    else if (IRT::Selection)
      IRT::deleteGameObjects(IRT::Selection->objectArray());
  }
  struct Nudge {
    const char* key;
    glm::vec3 by;
  };
  static constexpr Nudge kNudges[] = {{"up", {0, kNudge, 0}},     {"down", {0, -kNudge, 0}},
                                      {"right", {kNudge, 0, 0}},  {"left", {-kNudge, 0, 0}},
                                      {"pageup", {0, 0, kNudge}}, {"pagedown", {0, 0, -kNudge}}};
  // Each held key is applied on its own, so up and right together move a part by 0.001 on both
  // axes, and opposite keys cancel out.
  for (const Nudge& n : kNudges)
    if (Input::getKey(n.key))
      AssemblerInput::changeSelectDpart(
          [&n](engine::GameObject& o) { o.transform()->translate(n.by, engine::Space::Self); });
}

}  // namespace game
