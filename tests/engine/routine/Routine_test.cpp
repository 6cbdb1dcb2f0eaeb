/*
 * Runs coroutine routines on a Runtime whose frames are stepped by hand, and checks when they
 * resume and what ends them. The test coroutines append Time::frameCount() to their Host, so the
 * length and values of resumedAt show how often and on which frame a body ran. A routine started
 * between frames runs up to its first co_await at once, and the runtime resumes it during later
 * frames. Lifetime is observed through Tracker, a local in a coroutine frame that goes when the
 * frame is destroyed, and through the count held by RoutineSystem.
 */
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/routine/RoutineSystem.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class Host : public Component {
 public:
  std::vector<int> resumedAt;  // frame counts at which the routine resumed
};

// Waits with `make` once and records the frames where it started and where it resumed.
Routine waitOnce(Host* self, std::function<RoutineAwaiter()> make) {
  // Parameters taken by value are copied into the coroutine frame, so `make` still exists when the
  // body goes on after a suspension, even if the caller passed a temporary.
  self->resumedAt.push_back(Time::frameCount());
  co_await make();
  self->resumedAt.push_back(Time::frameCount());
}

TEST(Routine, WaitsResumeOnTheExpectedFrame) {
  struct Case {
    const char* name;
    std::function<RoutineAwaiter()> wait;
    float timeScale;
    int resumeFrame;  // started during frame 1; frames are 0.1 s
  };
  bool flag = false;
  // Worked frames: 0.35 s needs four steps of 0.1 s (0.4), so a start in frame 1 resumes in frame
  // 5. At half speed a frame adds 0.05 s, so seven are needed and it resumes in frame 8.
  const Case cases[] = {
      {"next frame", [] { return nextFrame(); }, 1.0f, 2},
      {"three frames", [] { return frames(3); }, 1.0f, 4},
      {"0.35 s of game time", [] { return seconds(0.35f); }, 1.0f, 5},
      {"game time at half speed", [] { return seconds(0.35f); }, 0.5f, 8},
      {"real time ignores the time scale", [] { return realtimeSeconds(0.35f); }, 0.5f, 5},
      {"zero seconds is the next frame", [] { return seconds(0.0f); }, 1.0f, 2},
      {"until a condition", [&flag] { return waitUntil([&flag] { return flag; }); }, 1.0f, 6},
  };
  for (const Case& c : cases) {
    Runtime rt;
    rt.time().timeScale = c.timeScale;
    // The last case's lambda captures this one variable by reference, so it has to be cleared
    // before a new runtime starts.
    flag = false;
    auto* host = GameObject::create("host")->addComponent<Host>();
    rt.runFrames(12, 0.1f, [&](int i, Input&) {
      // Deferring moves the start into frame 1. A direct call before runFrames would record frame
      // 0 and shift the expected frames.
      if (i == 0) rt.defer([&] { startRoutine(host, waitOnce(host, c.wait)); });
      if (i == 5) flag = true;  // set before frame 6
    });
    // Stops here unless both entries exist, since the next lines index them.
    ASSERT_EQ(host->resumedAt.size(), 2u) << c.name;
    EXPECT_EQ(host->resumedAt[0], 1) << c.name;
    EXPECT_EQ(host->resumedAt[1], c.resumeFrame) << c.name;
  }
}

TEST(Routine, TimeScaleZeroHoldsAGameTimeWait) {
  Runtime rt;
  auto* host = GameObject::create("host")->addComponent<Host>();
  startRoutine(host, waitOnce(host, [] { return seconds(0.1f); }));
  rt.time().timeScale = 0.0f;
  rt.runFrames(20, 0.1f);
  // The one entry is the start itself; 20 frames pass 2 s of real time but no game time.
  EXPECT_EQ(host->resumedAt.size(), 1u);
  rt.time().timeScale = 1.0f;
  rt.runFrames(2, 0.1f);
  EXPECT_EQ(host->resumedAt.size(), 2u);
}

// Counts live instances through a caller's int, which makes the destruction of a coroutine frame
// visible from outside.
struct Tracker {
  int* alive;
  explicit Tracker(int* a) : alive(a) { ++*alive; }
  ~Tracker() { --*alive; }
};

// Never returns by itself, so it ends when something else destroys its frame, and that runs the
// destructor of `t`.
Routine tick(Host* self, int* alive) {
  Tracker t(alive);
  for (;;) {
    self->resumedAt.push_back(Time::frameCount());
    co_await nextFrame();
  }
}

TEST(Routine, ARoutineEndsWithItsObjectOrComponent) {
  for (bool destroyObject : {true, false}) {
    Runtime rt;
    int alive = 0;
    GameObject* g = GameObject::create("host");
    auto* host = g->addComponent<Host>();
    startRoutine(host, tick(host, &alive));
    rt.runFrames(3, 0.02f);
    // One entry from the start plus one for each of the three frames.
    EXPECT_EQ(host->resumedAt.size(), 4u);
    EXPECT_EQ(alive, 1);
    // The cast gives both branches of the conditional a common type, Object*. After this call
    // `host` must not be read, so the checks below use `alive` and the routine count.
    rt.destroy(destroyObject ? static_cast<Object*>(g) : host);
    rt.runFrames(3, 0.02f);
    EXPECT_EQ(alive, 0) << "its locals are gone with it";
    EXPECT_EQ(RoutineSystem::of(rt).count(), 0u);
  }
}

TEST(Routine, RoutinesLeftAtQuitAreDropped) {
  // Declared outside the block so that it can still be read once the runtime is gone.
  int alive = 0;
  {
    Runtime rt;
    auto* host = GameObject::create("host")->addComponent<Host>();
    startRoutine(host, tick(host, &alive));
    rt.runFrames(2, 0.02f);
  }
  EXPECT_EQ(alive, 0);
}

// An operation the test completes by hand, by setting `done`.
class Done : public AsyncOperation {
 public:
  bool done = false;
  bool isDone() const override { return done; }
};

Routine awaitOperation(Host* self, std::shared_ptr<Done> op) {
  co_await op;
  self->resumedAt.push_back(Time::frameCount());
}

TEST(Routine, AwaitsAnAsynchronousOperation) {
  Runtime rt;
  auto* host = GameObject::create("host")->addComponent<Host>();
  auto op = std::make_shared<Done>();
  startRoutine(host, awaitOperation(host, op));
  rt.runFrames(3, 0.02f);
  EXPECT_TRUE(host->resumedAt.empty());
  op->done = true;
  rt.runFrames(1, 0.02f);
  // Frames 1 to 3 passed while the operation was pending, so the first frame after it is done is
  // number 4.
  EXPECT_EQ(host->resumedAt, (std::vector<int>{4}));
}

Routine failing(Host*) {
  // Waiting a frame first makes the throw happen when the runtime resumes the routine, not inside
  // startRoutine.
  co_await nextFrame();
  throw std::runtime_error("boom");
}

TEST(Routine, AnExceptionEndsOnlyThatRoutineWithALogLine) {
  testing_support::LogCapture log;
  Runtime rt;
  auto* host = GameObject::create("host")->addComponent<Host>();
  int alive = 0;
  startRoutine(host, failing(host));
  startRoutine(host, tick(host, &alive));
  rt.runFrames(3, 0.02f);
  EXPECT_TRUE(log.contains("exception in a routine of 'host': boom"));
  EXPECT_EQ(host->resumedAt.size(), 4u);
  // The endless tick routine is the one left; the routine that threw has been removed.
  EXPECT_EQ(RoutineSystem::of(rt).count(), 1u);
}

}  // namespace
