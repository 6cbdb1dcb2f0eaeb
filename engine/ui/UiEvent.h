// UiEvent: the listener list behind a widget's onClick / onValueChanged. Listeners may add or
// remove listeners while it fires; a throwing listener is logged and the rest still run.
#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for removeListener.
  int addListener(Listener fn) {
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void removeListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void removeAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void invoke(Args... args) const {
    auto snapshot = listeners_;  // listeners may change the list
    for (auto& e : snapshot) {
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        Log::error(std::string("UI listener threw: ") + ex.what());
      } catch (...) {
        Log::error("UI listener threw a non-standard exception");
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace engine::ui
