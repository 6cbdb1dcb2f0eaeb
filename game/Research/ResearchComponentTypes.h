// Document readers of the research screen ("Research").
#pragma once

namespace game {

void registerResearchComponentTypes();

}  // namespace game
