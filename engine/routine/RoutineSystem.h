// Resumes the routines of the current Runtime at the frame's "routines" slot (System::afterUpdate).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/routine/Routine.h"

namespace engine {

class Runtime;

class RoutineSystem final : public System {
 public:
  ~RoutineSystem() override;
  // The runtime's routine system, added on first use.
  static RoutineSystem& of(Runtime& runtime);

  void start(Component* owner, Routine routine);
  size_t count() const { return entries_.size(); }

  void afterUpdate() override;
  void onQuit() override;

 private:
  struct Entry {
    Handle<Component> owner;
    Routine::Handle coroutine;
  };
  static bool ownerGone(const Entry& e);
  bool ready(const RoutineWait& wait) const;
  // Resumes once; false when the routine finished (or failed) and its frame was dropped.
  bool step(Entry& e);

  std::vector<Entry> entries_;
};

}  // namespace engine
