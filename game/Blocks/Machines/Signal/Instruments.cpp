// Thermometer, sample collector, searchlight and radio rules.
#include "game/Blocks/Machines/Signal/Instruments.h"

#include <algorithm>

#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/Searchlight.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"
#include "game/Blocks/Machines/Signal/Wireless.h"

namespace game {

// ---- thermometer ------------------------------------------------------------------------

std::vector<SyntInfo> Thermometer::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}, {"distilledWater", 1}}, 1);
}

int Thermometer::pictureFor(float t) {
  if (!(t > 0.0f)) return 0;  // NaN reads as cold
  // The cap at 100 keeps the index inside the seven pictures: 100 / 14.3 is about 6.99 and
  // truncates to 6, while 50 gives 3.
  return static_cast<int>(std::min(t, 100.0f) / 14.3f);
}

void Thermometer::update(BlocksEngine& engine) {
  SampleHolder::update(engine);
  if (m_isNeedDelete) return;
  setSpriteRect(pictureFor(temperature));
}

// ---- sample collector -------------------------------------------------------------------

std::vector<SyntInfo> SampleCollector::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 4}}, 1);
}

void SampleCollector::onCollectScientific(std::unique_ptr<CollectedScientificInfo> csInfo) {
  // The base call takes over csInfo and stores its points times the factor 2, so a sample of 10
  // points is held as 20.
  SampleHolder::onCollectScientific(std::move(csInfo));
  setSpriteRect(kSpriteFilled);
}

void SampleCollector::onPoolerModeInitFinish() {
  SampleHolder::onPoolerModeInitFinish();
  // No sample is being collected at this moment, so the picture is worked out from the points
  // already held.
  setSpriteRect(collectedScientific > 0.0f ? kSpriteFilled : kSpriteEmpty);
}

// ---- searchlight ------------------------------------------------------------------------

std::vector<SyntInfo> Searchlight::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}, {"semiconductor", 6}, {"copper", 1}}, 1);
}

void Searchlight::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  if (!grid) return;
  // Counted when it shines into the water ring around the hull (tags 2 and 3).
  const IPoint left = coor.getDirPoint(Dir::left);
  const int tag = sea().getOutsideAreaTag(left);
  // The grid test guards getBlock. A left cell beyond the map gives null, and the searchlight is
  // then not counted.
  const Block* b = SignalNet::inGrid(*grid, left) ? grid->getBlock(left) : nullptr;
  if ((tag == 2 || tag == 3) && b && !b->equalPState(PState::solid)) ++searchlightCount;
}

void Searchlight::onWorldModeDestroy() {
  MachineType::onWorldModeDestroy();
  decSearchlightCount();
}

void Searchlight::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  // The picture is set before this tick's electricity request, so it shows the result of the
  // previous one. A searchlight that has just been switched on for the first time lights its
  // picture one tick later.
  checkStateRule();
  comsumeElectricRule();
}

void Searchlight::checkStateRule() {
  isOpen = sea().isLightButtonOn();
  setSpriteRect(isOpen && isCharge ? kSpriteOn : kSpriteOff);
}

void Searchlight::comsumeElectricRule() {
  // With the button off no electricity is drawn, and isCharge keeps the result of the last
  // request.
  if (!isOpen) return;
  isCharge = sea().requireElectric(*this, comsume) > 0.0f;
  // The level passed is the shared total, not this searchlight's own share: with three counted,
  // each powered one passes 3.
  sea().setLightLevel(isCharge ? searchlightCount : 0);
}

// ---- radio ------------------------------------------------------------------------------

std::vector<SyntInfo> Wireless::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}, {"circuitBoard", 1}}, 1);
}

void Wireless::decWirelessCount(ISeaServices& sea) {
  --wirelessCount;
  // With two radios, losing the first leaves 1 and reports nothing; losing the second reaches 0
  // and makes the call.
  if (wirelessCount <= 0) sea.onLastWirelessLost();
}

void Wireless::onPoolerModeInitFinish() {
  SampleHolder::onPoolerModeInitFinish();
  ++wirelessCount;
}

void Wireless::onWorldModeDestroy() {
  SampleHolder::onWorldModeDestroy();
  decWirelessCount(sea());
}

// The radio's own pressure is tested first, and the surrounding water only matters when that does
// not break it. The result is true only if a break was due and removeBlock returned a block.
bool Wireless::solidBreakRule(BlocksEngine& engine) {
  const float maxPress = getType().maxPress;
  bool breaks = press > maxPress;
  if (!breaks) {
    // Water on all four sides pressing harder than the radio holds.
    float highest = 0.0f;
    bool allLiquid = true;
    // The loop stops at the first side that is not liquid. A side beyond the map counts as not
    // liquid, so a radio at the map's edge cannot break through this test.
    for (int d = 0; d < 4 && allLiquid; ++d) {
      const IPoint n = coor.getDirPoint(d);
      const Block* b = SignalNet::inGrid(engine, n) ? engine.getBlock(n) : nullptr;
      allLiquid = b && b->equalPState(PState::liquild);
      if (allLiquid) highest = std::max(highest, b->getPress());
    }
    // The highest of the four pressures decides, so one side above maxPress is enough once all
    // four are liquid.
    breaks = allLiquid && highest > maxPress;
  }
  return breaks && engine.removeBlock(coor) != nullptr;
}

}  // namespace game
