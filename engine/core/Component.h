// Component: behaviour attached to a GameObject. The callbacks and their order are listed in
// Lifecycle.h; the Runtime is the one caller of every callback.
#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  // Only behaviours can be switched off; the Transform stays enabled.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  // --- callbacks (see Lifecycle.h for when each runs) ---
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationQuit() {}
  // Physics events, delivered after each physics step.
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;   // onEnable ran and onDisable has not: receives frame callbacks
  int liveIndex_ = -1;  // slot in the runtime's live list
};

}  // namespace engine
