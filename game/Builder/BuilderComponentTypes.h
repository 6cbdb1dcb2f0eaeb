// Document readers of the builder scene's components.
#pragma once

namespace game {

void registerBuilderComponentTypes();

}  // namespace game
