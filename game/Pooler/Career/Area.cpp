/*
 * Tracks whether the submarine is inside an area, which depth layer it is in, and which scientific
 * blocks have been collected per layer. collectedScientificLayered holds one bit mask per csId,
 * with one bit per layer; the overloads without a layer use stayLayered. start() sizes the masks
 * before loading saved ones, update() fires enter and leave once per crossing, and UpdateLayered()
 * refreshes the layer and its science value.
 */
#include "game/Pooler/Career/Area.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/AreaManager.h"
#include "game/Pooler/Gui/ScientificSelector.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

bool validBit(const std::vector<int>& flags, int layered, int csId) {
  return csId >= 0 && csId < static_cast<int>(flags.size()) && layered >= 0 && layered <= Area::kMaxLayered;
}

}  // namespace

// Fills only slots that already exist, so the target must be sized first. Three saved values for
// five slots leave the last two as they were; surplus saved values are dropped, and a missing key
// changes nothing.
void loadCsData(const nlohmann::ordered_json& json, std::vector<int>& into) {
  const std::optional<std::string> text = IUtils::getJsonValue2String(json, "csData");
  if (!text) return;
  const std::vector<int> saved = IUtils::unserializeIntArrayWithDefault(*text);
  std::copy_n(saved.begin(), std::min(saved.size(), into.size()), into.begin());
}

int Area::layeredOf(float deep) {
  // Written as a negated comparison so that NaN also lands in layer 0, before the cast to int.
  if (!(deep >= 5.0f) || !std::isfinite(deep)) return 0;
  // Layers are 700 deep: 5 and 699 give layer 1, 700 gives 2 and 1500 gives 3, as far as
  // kMaxLayered allows.
  return std::min(kMaxLayered, static_cast<int>(deep / 700.0f) + 1);
}

float Area::layeredScientificOf(float scientific, int layered) {
  const float l = static_cast<float>(layered + 1);
  // Grows with the square of the layer: scientific 3 gives 2 in layer 0 and 18 in layer 2.
  return (scientific + 1.0f) * l * l * 0.5f;
}

void Area::UpdateLayered() {
  stayLayered = layeredOf(MainSubmarine::run().deep);
  layeredScientific = layeredScientificOf(scientific, stayLayered);
  // Called after the new layer and science value are stored, so the panel can read them, while
  // last_stayLayered still holds the previous layer.
  if (stayLayered != last_stayLayered) onLayeredChanged();
  last_stayLayered = stayLayered;
}

void Area::onLayeredChanged() {
  if (ScientificSelector* panel = ScientificSelector::instance.get()) panel->UpdateAreaValue();
}

// The shift binds before the mask, so this reads bit number layered: a mask of 4 means collected
// in layer 2 only. An invalid layer or csId reads as not collected.
bool Area::getIsCollectedScientific(int layered, int csId) const {
  return validBit(collectedScientificLayered, layered, csId) &&
         (collectedScientificLayered[static_cast<size_t>(csId)] >> layered & 1) != 0;
}

void Area::addCollectedScientificLayered(int layered, int csId) {
  if (validBit(collectedScientificLayered, layered, csId))
    collectedScientificLayered[static_cast<size_t>(csId)] |= 1 << layered;
}

void Area::decCollectedScientificLayered(int layered, int csId) {
  if (validBit(collectedScientificLayered, layered, csId))
    collectedScientificLayered[static_cast<size_t>(csId)] &= ~(1 << layered);
}

void Area::decCollectedScientificLayered(int csId) { decCollectedScientificLayered(stayLayered, csId); }

bool Area::getIsCollectedScientific(int csId) const { return getIsCollectedScientific(stayLayered, csId); }

void Area::addCollectedScientificLayered(int csId) { addCollectedScientificLayered(stayLayered, csId); }

std::string Area::getLangName() const { return ILang::get(name(), "area"); }

std::string Area::getLayeredName() const {
  return ILang::get("layered_" + std::to_string(stayLayered), "menu");
}

void Area::OnEnterArea() {
  Log::input().info("[Area]Enter Area <" + name() + ">_" + std::to_string(stayLayered));
  if (ScientificSelector* panel = ScientificSelector::instance.get()) panel->OnAreaEnter(*this);
}

void Area::OnExitArea() {
  Log::input().info("[Area]Exit Area <" + name() + ">_" + std::to_string(stayLayered));
  if (ScientificSelector* panel = ScientificSelector::instance.get()) panel->OnAreaLeave(*this);
}

void Area::onSave(nlohmann::ordered_json& writer) const {
  SmallArea::onSave(writer);
  // Masks are saved by position, so a csId has to mean the same block when they are loaded again.
  IUtils::keyValue2Writer(writer, "csData", IUtils::serializeIntArray(collectedScientificLayered));
}

void Area::onLoad(const nlohmann::ordered_json& json) {
  SmallArea::onLoad(json);
  loadCsData(json, collectedScientificLayered);
}

void Area::start() {
  stayLayered = last_stayLayered = 0;
  AreaManager::RegisterArea(*this);
  onStart();
  const BlocksManager* registry = BlocksManager::instance;
  // Must come before onLoad(), which copies only into existing slots. Without a registry the list
  // is empty, so queries return false and changes do nothing.
  collectedScientificLayered.assign(
      static_cast<size_t>(registry ? std::max(0, registry->getCanCollectedScientificBlockCount()) : 0), 0);
  if (const nlohmann::ordered_json* record = AreaManager::recordOf(AreaManager::areasDatas, name()))
    onLoad(*record);
  updateOreRatio();
  updateEnrichment();
}

void Area::update() {
  const MainSubmarine* sub = MainSubmarine::instance.get();
  // Without a submarine isInside keeps its value, so no exit is reported.
  if (!sub) return;
  const bool inside = IsPointInArea(sub->transform()->position());
  if (inside && !isInside) {
    // The flag changes before the listeners run, so they already see the new state, and staying
    // inside does not fire again.
    isInside = true;
    onEnter.invoke(this);
    OnEnterArea();
  } else if (!inside && isInside) {
    isInside = false;
    onExit.invoke(this);
    OnExitArea();
  }
}

}  // namespace game
