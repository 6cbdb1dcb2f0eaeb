// Registers the part model's components with the document builder, so part templates set
// their flags as data.
#pragma once

namespace game {

void registerDpartComponentTypes();

}  // namespace game
