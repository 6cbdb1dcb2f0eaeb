// Document readers of the career's sea components: areas, small areas, science spots, the area
// manager, parked ships and their float.
#pragma once

namespace game {

void registerCareerComponentTypes();

}  // namespace game
