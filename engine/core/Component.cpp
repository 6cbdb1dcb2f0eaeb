/*
 * Ties a component to its game object and reports its destruction and switching to the runtime, if
 * there is one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() {
  if (Runtime* rt = Runtime::currentOrNull()) rt->componentGone(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  // Gives a component without a game object an empty name to return by reference.
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (Runtime* rt = Runtime::currentOrNull()) rt->refreshComponent(this);
}

}  // namespace engine
