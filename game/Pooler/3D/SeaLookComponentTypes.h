// Registers the sea's look components (underwater look, icons, radar marks) for documents.
#pragma once

namespace game {

void registerSeaLookComponentTypes();

}  // namespace game
