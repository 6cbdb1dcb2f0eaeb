// Document readers of the sea's world objects: areas, placeholders, AI boats, weapons, their
// effects and the seabed.
#pragma once

namespace engine {
class FieldReader;
}

namespace game {

class AreaDetector;

void registerSeaWorldComponentTypes();
// The volume fields every area reads ("areaType", "cylinderRadius", ...).
void readAreaDetector(AreaDetector& area, engine::FieldReader& r);

}  // namespace game
