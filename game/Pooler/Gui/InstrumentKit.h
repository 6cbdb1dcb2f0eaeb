// What the HUD instruments share: finding their objects under the instruments' template
// ("Canvas/instruments/...", one "HUD:" log line for a missing one) and number texts.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class InstrumentKit {
 public:
  // The root the instruments' template puts under "Canvas".
  static constexpr const char* kRoot = "Canvas/instruments/";

  // The object at kRoot + path; null, with a log line, when missing.
  static engine::GameObject* find(const std::string& path);
  template <class T>
  static engine::Handle<T> component(const std::string& path) {
    engine::GameObject* g = find(path);
    T* c = g ? g->getComponentInChildren<T>(true) : nullptr;
    if (g && !c) missing(path, true);
    return c;
  }

  // value with that many decimals, rounded; never "-0.0".
  static std::string fixed(float value, int decimals);

 private:
  static void missing(const std::string& path, bool hasObject);
};

}  // namespace game
