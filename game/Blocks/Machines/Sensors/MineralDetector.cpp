// Mineral detector rules.
#include "game/Blocks/Machines/Sensors/MineralDetector.h"

#include <algorithm>

#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

// Looks up the ship's current sea area each tick, then shows and sends out its ore enrichment. The
// small area takes precedence over the large one. Until a first area is found, the detector sends
// nothing and leaves its picture alone.
std::vector<SyntInfo> MineralDetector::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}, {"circuitBoard", 4}, {"semiconductor", 6}}, 1);
}

int MineralDetector::pictureFor(float e) {
  if (!(e > 0.0f)) return 0;  // NaN reads as none
  // The factor just under 7 keeps full enrichment on the last picture: 1.0 gives 6, 0.5 gives 3.
  return static_cast<int>(std::min(e, 1.0f) * 6.99999f);
}

void MineralDetector::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  mineralDetectorRule(engine);
}

void MineralDetector::mineralDetectorRule(BlocksEngine& engine) {
  if (const IOreAreas* areas = sea().oreAreas()) {
    std::shared_ptr<const IOreArea> now = areas->staySmallArea();
    if (!now) now = areas->stayArea();
    if (now) {
      // Held weakly, so the detector does not keep an area alive; hasArea tells a lost area from
      // none yet.
      stayArea = now;
      hasArea = true;
    }
  }
  if (!hasArea) return;
  // An area gone from the career keeps its last enrichment.
  if (const std::shared_ptr<const IOreArea> area = stayArea.lock()) enrichment = area->enrichment();
  setSpriteRect(pictureFor(enrichment));
  // Not capped like the picture: 1.2 sends 120 but shows picture 6.
  output = enrichment * 100.0f;
  SignalNet::putAround(engine, this, coor, output, nullptr);
}

}  // namespace game
