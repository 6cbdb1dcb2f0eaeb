// Small components the scene tests build from documents, and the fixture resources folder.
#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/scene/ComponentTypes.h"
#include "tests/support/TestPaths.h"

namespace scene_test {

// Counts its lifecycle calls, so a test can tell whether awake, start and update ran and, for
// awake and update, how often.
class Counter : public engine::Component {
 public:
  int updates = 0;
  int awakes = 0;
  bool started = false;
  void awake() override { ++awakes; }
  void start() override { started = true; }
  void update() override { ++updates; }
};

class Spinner : public engine::Component {
 public:
  float speed = 0.0f;
  glm::vec3 axis{0, 0, 1};
  engine::Handle<engine::GameObject> target;
  engine::Handle<Counter> counter;
  std::vector<engine::Handle<engine::GameObject>> lights;
  // Filled in by awake, so a test can see whether the target reference was already set at that
  // moment.
  bool targetSetAtAwake = false;
  void awake() override { targetSetAtAwake = static_cast<bool>(target); }
  void update() override { transform()->rotate(axis, speed * engine::Time::deltaTime()); }
};

// The function-local static runs the lambda on the first call and skips it afterwards, so each
// fixture may call this without adding the types twice.
inline void registerTypes() {
  static bool done = [] {
    engine::ComponentTypes::add<Counter>("Counter");
    engine::ComponentTypes::add<Spinner>("Spinner", [](Spinner& s, engine::FieldReader& r) {
      r.read("speed", s.speed);
      r.read("axis", s.axis);
      r.ref("target", s.target);
      r.ref("counter", s.counter);
      r.refs("lights", s.lights);
    });
    return true;
  }();
  (void)done;
}

// Points the resources folder at the fixtures for one test.
class FixtureResources {
 public:
  // The cache is cleared after the path changes, so nothing loaded from an earlier folder answers
  // a lookup in this one.
  FixtureResources() {
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/resources");
    engine::Resources::clearCache();
    registerTypes();
  }
  // Drops the path and the fixtures' cached resources, so later tests don't see them. The
  // registered types stay.
  ~FixtureResources() {
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }
};

}  // namespace scene_test
