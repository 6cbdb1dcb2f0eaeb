/*
 * Owns suspended coroutines and resumes those whose wait is over, once per afterUpdate. The
 * helpers build a wait with relative values; co_await passes it to park, which ties it to the
 * current frame and clock, and ready() later tests it. start() runs a routine to its first wait
 * before storing it, so one that finishes at once never enters the list. From release() on, the
 * system must destroy each coroutine itself.
 */
#include "engine/routine/RoutineSystem.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogStream.h"
#include "engine/core/Runtime.h"

namespace engine {

void Routine::promise_type::park(RoutineWait w) {
  const TimeState& t = Runtime::current().time();
  // Turns a duration into a deadline: seconds(0.5f) parked at game time 10 waits until 10.5. The
  // clock starts at the co_await, not when the awaiter was built.
  w.sinceFrame = t.frameCount;
  if (w.kind == RoutineWait::Kind::GameTime) w.until += t.time;
  if (w.kind == RoutineWait::Kind::RealTime) w.until += t.realtime;
  wait = std::move(w);
}

RoutineAwaiter nextFrame() { return frames(1); }

RoutineAwaiter frames(int count) {
  RoutineAwaiter a;
  a.wait.kind = RoutineWait::Kind::Frames;
  // Zero and negative counts become 1, since no wait can end in its own frame.
  a.wait.frames = count < 1 ? 1 : count;
  return a;
}

RoutineAwaiter seconds(float gameSeconds) {
  RoutineAwaiter a;
  a.wait.kind = RoutineWait::Kind::GameTime;
  a.wait.until = gameSeconds;  // made absolute when the routine parks
  return a;
}

RoutineAwaiter realtimeSeconds(float realSeconds) {
  RoutineAwaiter a;
  a.wait.kind = RoutineWait::Kind::RealTime;
  a.wait.until = realSeconds;
  return a;
}

RoutineAwaiter waitUntil(std::function<bool()> predicate) {
  RoutineAwaiter a;
  a.wait.kind = RoutineWait::Kind::Until;
  a.wait.predicate = std::move(predicate);
  return a;
}

void startRoutine(Component* owner, Routine routine) {
  RoutineSystem::of(Runtime::current()).start(owner, std::move(routine));
}

// Does nothing more after an earlier onQuit, which leaves the list empty.
RoutineSystem::~RoutineSystem() { onQuit(); }

RoutineSystem& RoutineSystem::of(Runtime& runtime) {
  if (auto* s = runtime.getSystem<RoutineSystem>()) return *s;
  return *runtime.addSystem(std::make_unique<RoutineSystem>());
}

bool RoutineSystem::ownerGone(const Entry& e) {
  Component* c = e.owner.get();
  return !c || c->isDestroying() || !c->gameObject() || c->gameObject()->isDestroying();
}

void RoutineSystem::start(Component* owner, Routine routine) {
  if (!routine.valid()) return;
  if (!owner) {
    LogStream::write(LogKind::Error, "startRoutine needs an owner component; the routine was dropped");
    return;
  }
  Entry e{Handle<Component>(owner), routine.release()};
  if (ownerGone(e)) {
    e.coroutine.destroy();
    return;
  }
  if (step(e)) entries_.push_back(e);
}

bool RoutineSystem::ready(const RoutineWait& w) const {
  const TimeState& t = Runtime::current().time();
  // A frames(1) wait parked in frame 7 fails here during frame 7 and passes both tests in frame 8.
  if (t.frameCount <= w.sinceFrame) return false;  // never in the frame the wait began
  switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::Frames: return t.frameCount >= w.sinceFrame + w.frames;
    // The small tolerance keeps rounding in summed frame times from delaying a wait by a frame.
    case RoutineWait::Kind::GameTime: return t.time >= w.until - 1e-9;
    case RoutineWait::Kind::RealTime: return t.realtime >= w.until - 1e-9;
    case RoutineWait::Kind::Until: {
      try {
        return !w.predicate || w.predicate();
      } catch (const std::exception& ex) {
        LogStream::exception(std::string("exception in a routine's wait condition: ") + ex.what());
        // A condition that throws counts as met, so the routine resumes instead of throwing again
        // every frame.
        return true;
      }
    }
    case RoutineWait::Kind::Operation: return !w.operation || w.operation->isDone();
  }
  return true;
}

bool RoutineSystem::step(Entry& e) {
  auto& promise = e.coroutine.promise();
  // Cleared before resuming, because the next co_await fills it during resume().
  promise.wait = {};
  e.coroutine.resume();
  // The promise caught the exception, so it is only logged here. The coroutine is then at its
  // final suspend point and is destroyed below like a finished one.
  if (promise.error) {
    std::string what = "unknown exception";
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    Component* c = e.owner.get();
    LogStream::exception("exception in a routine of '" + (c ? c->name() : std::string("?")) + "': " + what);
  }
  if (e.coroutine.done()) {
    e.coroutine.destroy();
    return false;
  }
  return true;
}

void RoutineSystem::afterUpdate() {
  // Routines started while this runs are appended and wait for the next frame's slot.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    // Appending can reallocate entries_, so no reference into it may be held across ready() or
    // step(); results are written back by index.
    Entry e = entries_[i];  // a copy: a wait condition or the routine may start routines
    if (!e.coroutine) continue;
    if (ownerGone(e)) {
      e.coroutine.destroy();
      entries_[i].coroutine = {};
      continue;
    }
    if (!ready(e.coroutine.promise().wait)) continue;
    bool alive = step(e);
    entries_[i].coroutine = alive ? e.coroutine : Routine::Handle{};
  }
  // Finished entries were only emptied during the loop, which kept the indexes stable; they are
  // removed here.
  std::erase_if(entries_, [](const Entry& e) { return !e.coroutine; });
}

void RoutineSystem::onQuit() {
  for (auto& e : entries_)
    if (e.coroutine) e.coroutine.destroy();
  entries_.clear();
}

}  // namespace engine
