/*
 * Keeps the registry in step with enabling and disabling, and removes the outline on destruction
 * so no dangling pointer stays listed.
 */
#include "engine/effects/Outline.h"

#include "engine/core/EnabledRegistry.h"

namespace engine {

Outline::~Outline() { EnabledRegistry<Outline>::remove(this); }

const std::vector<Outline*>& Outline::enabledOutlines() { return EnabledRegistry<Outline>::all(); }

void Outline::onEnable() { EnabledRegistry<Outline>::add(this); }

void Outline::onDisable() { EnabledRegistry<Outline>::remove(this); }

}  // namespace engine
