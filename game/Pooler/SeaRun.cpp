// The current sea run: the newest live one, else the current Runtime's idle run.
#include "game/Pooler/SeaRun.h"

#include <random>

#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Dparts/RunScripts/RudderRS.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubAchievement.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerServices.h"

namespace game {

namespace {

SeaRun* newest = nullptr;

// Each member's own step, with its exceptions caught and logged as the engine does for a
// callback; members that are gone leave the list.
template <class T>
void stepEach(std::vector<engine::Handle<T>>& members) {
  std::erase_if(members, [](const engine::Handle<T>& h) { return !h.get(); });
  engine::Runtime& runtime = engine::Runtime::current();
  for (const engine::Handle<T>& h : members)
    if (T* m = h.get(); m && m->isActiveAndEnabled())
      runtime.callEvent(m, "physicsStep", [m] { m->physicsStep(); });
}

}  // namespace

// Kept by a Runtime as a system, so it goes with the Runtime.
struct IdleSeaRun final : engine::System {
  SeaRun run{SeaRun::Idle{}};
};

namespace {

std::unique_ptr<IRandomSource> freshRandom() {
  return std::make_unique<SeededRandom>(std::random_device{}());
}

}  // namespace

SeaRun::SeaRun() : random(freshRandom()), covered_(newest) { newest = this; }

SeaRun::SeaRun(Idle) : random(freshRandom()), idle_(true) {}

SeaRun::~SeaRun() {
  if (idle_) return;
  // Runs end in the reverse order they began; one ending early unlinks itself.
  if (newest == this) {
    newest = covered_;
    return;
  }
  for (SeaRun* r = newest; r; r = r->covered_)
    if (r->covered_ == this) {
      r->covered_ = covered_;
      return;
    }
}

void SeaRun::physicsStep() {
  stepEach(steps.bodies);
  stepEach(steps.buoyancies);
  stepEach(steps.controllers);
  stepEach(steps.propellers);
  stepEach(steps.rudders);
  stepEach(steps.achievements);
}

void SeaRun::fixedUpdate() {
  const engine::Runtime& runtime = engine::Runtime::current();
  const engine::TimeState& time = runtime.time();
  if (time.inFixedStep) {
    if (stepRuntime_ == &runtime && stepTime_ == time.fixedTime) return;
    stepRuntime_ = &runtime;
    stepTime_ = time.fixedTime;
  }
  physicsStep();
}

SeaRun& SeaRun::current() {
  if (newest) return *newest;
  engine::Runtime* runtime = engine::Runtime::currentOrNull();
  if (!runtime) {
    // Nothing runs at all (plain unit tests): one process-wide idle run.
    static IdleSeaRun none;
    return none.run;
  }
  IdleSeaRun* idle = runtime->getSystem<IdleSeaRun>();
  if (!idle) idle = runtime->addSystem(std::make_unique<IdleSeaRun>());
  return idle->run;
}

}  // namespace game
