// A result that arrives on a later frame: the store layer and the account code hand these out and
// routines co_await them. A task ends either with a value or with an error text, never both.
//
//   std::shared_ptr<Task<float>> coins = DiamondView::GetUserCoin();
//   co_await coins;
//   if (!coins->failed()) show(coins->result());
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/routine/AsyncOperation.h"

namespace game {

class TaskBase : public engine::AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  // The first ending wins; later ones are ignored.
  void fail(std::string error) {
    if (done_) return;
    error_ = std::move(error);
    failed_ = done_ = true;
  }

 protected:
  bool finish() {
    if (done_) return false;
    done_ = true;
    return true;
  }

 private:
  bool done_ = false;
  bool failed_ = false;
  std::string error_;
};

template <class T>
class Task final : public TaskBase {
 public:
  void complete(T value) {
    if (finish()) value_ = std::move(value);
  }
  // The value; T's default while running or after a failure.
  const T& result() const { return value_; }

 private:
  T value_{};
};

template <>
class Task<void> final : public TaskBase {
 public:
  void complete() { finish(); }
};

template <class T>
std::shared_ptr<Task<T>> makeTask() {
  return std::make_shared<Task<T>>();
}

}  // namespace game
