// RunScript: the base of the behaviour components that part templates carry on their root
// object. They act in the sea scene only; get2DMapCoor pairs a part with its grid cell.
#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Utils/IPoint.h"
#include "game/World.h"

namespace game {

class Dpart;
namespace Vornak {
class IJoystick;
}

class RunScript : public engine::Component {
 public:
  // The part whose DpartParent sits on this object; null when none.
  Dpart* getRunScriptDpart() const;
  // The grid cell under the part, set by the sea scene's part loader.
  std::optional<IPoint> get2DMapCoor() const;

 protected:
  static bool inPlay() { return World::GameMode == World::GameMode_Freedom; }
  static bool inAssembler() { return World::GameMode == World::GameMode_Assembler; }
  // A panel stick drives a part while the pointer holds it, and in the frames the keyboard's
  // joint keys drive it (they set `changing`, never `isPointed`).
  static bool stickHeld(const Vornak::IJoystick* stick);

  // A marker's script list: joined once while it exists; leaving also drops gone entries.
  template <class T>
  using ScriptList = std::optional<std::vector<engine::Handle<T>>>;
  template <class T>
  static void joinList(ScriptList<T>& list, T* self) {
    if (list && std::none_of(list->begin(), list->end(), [&](const auto& h) { return h.get() == self; }))
      list->emplace_back(self);
  }
  template <class T>
  static void leaveList(ScriptList<T>& list, const T* self) {
    if (list) std::erase_if(*list, [&](const auto& h) { return !h.get() || h.get() == self; });
  }
};

}  // namespace game
