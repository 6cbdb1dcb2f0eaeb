// Registers the sea scene's components for scene documents.
#pragma once

namespace game {

void registerPoolerComponentTypes();

}  // namespace game
