/*
 * Keeps which science ids were collected at one spot, as an int of bit flags per id, and reports
 * the submarine's enter and exit to the science panel. start builds the suffix and sizes the flags
 * before it registers the spot, and a routine one frame later overlays the saved record, found by
 * GetName.
 */
#include "game/Pooler/Career/SciArea.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/Career/Area.h"
#include "game/Pooler/Career/AreaManager.h"
#include "game/Pooler/Gui/ScientificSelector.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

std::string SciArea::GetName() const { return randomNameSuffix ? name() + suffix : name(); }

std::string SciArea::GetLangName() const {
  const std::string lang = ILang::get(name(), "area");
  return randomNameSuffix ? lang + suffix : lang;
}

// An id outside the array is ignored, as is a layer outside 0 to 30, which keeps the shift off the
// sign bit. Layer 0 turns a 0 into 1.
void SciArea::addCollectedScientificLayered(int csId, int layered) {
  if (csId < 0 || csId >= static_cast<int>(collectedScientificLayered.size()) || layered < 0 || layered > 30)
    return;
  collectedScientificLayered[static_cast<size_t>(csId)] |= 1 << layered;
  collected = true;
}

// Leaves collected as it is, so clearing the last flag does not make the spot count as untouched
// again.
void SciArea::decCollectedScientificLayered(int csId, int layered) {
  if (csId < 0 || csId >= static_cast<int>(collectedScientificLayered.size()) || layered < 0 || layered > 30)
    return;
  collectedScientificLayered[static_cast<size_t>(csId)] &= ~(1 << layered);
}

// Reads bit 0 alone: a flag added at layer 3 stores 8, and 8 & 1 is 0, so the id still reads as
// uncollected.
bool SciArea::getIsCollectedScientific(int csId) const {
  return csId >= 0 && csId < static_cast<int>(collectedScientificLayered.size()) &&
         (collectedScientificLayered[static_cast<size_t>(csId)] & 1) != 0;
}

void SciArea::onSave(nlohmann::ordered_json& writer) const {
  IUtils::keyValue2Writer(writer, "csData", IUtils::serializeIntArray(collectedScientificLayered));
}

// Marks the spot collected even if the loaded flags are all zero.
void SciArea::onLoad(const nlohmann::ordered_json& json) {
  loadCsData(json, collectedScientificLayered);
  collected = true;
}

void SciArea::OnEnterArea() {
  if (ScientificSelector* panel = ScientificSelector::instance.get()) panel->OnSciAreaEnter(*this);
}

void SciArea::OnExitArea() {
  if (ScientificSelector* panel = ScientificSelector::instance.get()) panel->OnSciAreaLeave(*this);
}

void SciArea::start() {
  // Six hex digits of a fresh id, new with every load of the sea.
  char digits[8];
  // The value 255 gives "_0000ff"; six digits and the terminator fit the buffer. The suffix must
  // be set before the record lookup, because GetName includes it when randomNameSuffix is on.
  std::snprintf(digits, sizeof digits, "%06x",
                static_cast<unsigned>(SeaRun::current().random->range(0, 0xFFFFFF)));
  suffix = std::string("_") + digits;
  // Without a registry the array is empty, and the range checks then ignore every add. The max
  // keeps a negative count from becoming a huge size.
  const BlocksManager* registry = BlocksManager::instance;
  collectedScientificLayered.assign(
      static_cast<size_t>(registry ? std::max(0, registry->getCanCollectedScientificBlockCount()) : 0), 0);
  AreaManager::RegisterSciArea(*this);
  engine::startRoutine(this, loadNextFrame());
}

engine::Routine SciArea::loadNextFrame() {
  co_await engine::nextFrame();
  // A spot without a record, or with one that does not read, stays uncollected.
  if (const nlohmann::ordered_json* record = AreaManager::recordOf(AreaManager::sciAreaDatas, GetName()))
    if (record->is_object()) onLoad(*record);
}

}  // namespace game
