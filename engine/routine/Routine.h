// Routines: C++20 coroutines owned by a component and resumed by the RoutineSystem at the
// "routines" slot of the frame (after update, before lateUpdate).
//
//   Routine blink(Lamp* self) {
//     for (;;) { self->toggle(); co_await seconds(0.5f); }
//   }
//   startRoutine(lamp, blink(lamp));
//
// The body runs at once up to its first co_await. A wait never ends in the frame it began:
//   co_await nextFrame()            next frame
//   co_await frames(n)              n frames later (n >= 1)
//   co_await seconds(s)             s seconds of game time (scaled; time scale 0 holds it)
//   co_await realtimeSeconds(s)     s seconds of real time
//   co_await waitUntil(predicate)   first frame the predicate holds
//   co_await operation              a std::shared_ptr<AsyncOperation> (or subclass) is done
// A routine ends with its owner: once the component or its object is destroyed the coroutine is
// dropped at the next routine slot without resuming. Capture nothing by reference that the owner
// does not outlive; a lambda coroutine's captures die with the lambda, so pass a free or member
// function instead.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routine/AsyncOperation.h"

namespace engine {

class Component;

struct RoutineWait {
  enum class Kind { None, Frames, GameTime, RealTime, Until, Operation };
  Kind kind = Kind::None;
  int frames = 0;
  int sinceFrame = 0;
  double until = 0.0;
  std::function<bool()> predicate;
  std::shared_ptr<const AsyncOperation> operation;
};

// Awaitable that parks the routine with one wait; filled in by the helpers below.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> h) noexcept {
    h.promise().park(std::move(wait));
  }
  void await_resume() const noexcept {}
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    void park(RoutineWait w);

    RoutineAwaiter await_transform(RoutineAwaiter a) { return a; }
    template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
    RoutineAwaiter await_transform(std::shared_ptr<Op> op) {
      RoutineAwaiter a;
      a.wait.kind = RoutineWait::Kind::Operation;
      a.wait.operation = std::move(op);
      return a;
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

RoutineAwaiter nextFrame();
RoutineAwaiter frames(int count);
RoutineAwaiter seconds(float gameSeconds);
RoutineAwaiter realtimeSeconds(float realSeconds);
RoutineAwaiter waitUntil(std::function<bool()> predicate);

// Starts `routine` on `owner` in the current Runtime: runs it to its first co_await now.
void startRoutine(Component* owner, Routine routine);

}  // namespace engine
