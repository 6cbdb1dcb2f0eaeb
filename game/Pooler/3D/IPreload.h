// IPreload: a placeholder that builds its real object only once the submarine comes near it.
// It tests the distance every 101 frames (a random start spreads many placeholders over
// different frames); the object takes the placeholder's world pose and local scale, and
// OnInstanceFinish hears about it once. The placeholder stays, with its payload.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/ui/UiEvent.h"

namespace game {

class IPreload : public engine::Component {
 public:
  static constexpr int kTestEvery = 100;  // frames counted before a distance test

  // A template given directly (in the scene), as against a built-in resource path.
  struct Prefab {
    std::string path;
  };
  using InstanceFinishDelegate = engine::ui::UiEvent<IPreload&, engine::GameObject*>;

  Prefab prefab;           // the template to build, when given
  float distance = 0;      // the submarine must come closer than this (world units)
  std::string prefabPath;  // built-in template used when no prefab is given
  bool isInstance = false;
  int interval_time = 0;  // frames since the last distance test
  engine::Json info;      // the caller's payload, kept for the finish handlers
  InstanceFinishDelegate OnInstanceFinish;

  // Name "preload(<path>)", not built yet, a random frame count to start from.
  void initialized(const std::string& prefabPath, float distance);
  // The same with a template, named after the template's own name.
  void initialized(const Prefab& prefab, float distance);
  // The same, keeping the template the scene set.
  void initialized(float distance);
  void setInfo(const engine::Json& value) { info = value; }
  const engine::Json& getInfo() const { return info; }

  // Builds the object once; later calls do nothing.
  void instanceGameObject();

  void update() override;

 private:
  void restart(float distance);
};

}  // namespace game
