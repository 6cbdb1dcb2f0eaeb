// Work that completes over several frames (a background scene load); routines can co_await it.
#pragma once

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
