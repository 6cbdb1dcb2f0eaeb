/*
 * Holds the run's lists of regions, tracks which area is current and turns the lists into the
 * three area records of the world save. Regions are held by handle, and an entry whose region is
 * gone is passed over. An area's enter and exit events set and clear the current area, and update
 * refreshes its layer. Loaded records sit in static values that recordOf searches by key, while a
 * save ignores them and builds its text from the live lists.
 */
#include "game/Pooler/Career/AreaManager.h"

#include "game/Pooler/Career/Area.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/SciArea.h"
#include "game/Pooler/Career/SmallArea.h"
#include "game/Utils/IUtils.h"

namespace game {

engine::Handle<AreaManager> AreaManager::instance;
std::optional<AreaManager::Json> AreaManager::areasDatas;
std::optional<AreaManager::Json> AreaManager::smallAreaDatas;
std::optional<AreaManager::Json> AreaManager::sciAreaDatas;

std::shared_ptr<IOreArea> AreaManagerRun::staySmallArea() const {
  const Area* area = current.get();
  return area ? area->oreArea() : nullptr;
}

std::shared_ptr<IOreArea> AreaManagerRun::stayArea() const { return staySmallArea(); }

Area* AreaManager::stayArea() { return run().current.get(); }
SmallArea* AreaManager::staySmallArea() { return stayArea(); }

// The result points into the loaded record, so it holds only until the next load or reset replaces
// that record.
const AreaManager::Json* AreaManager::recordOf(const std::optional<Json>& datas, const std::string& key) {
  if (!datas || !datas->is_object()) return nullptr;
  auto it = datas->find(key);
  return it != datas->end() ? &*it : nullptr;
}

void AreaManager::RegisterArea(Area& area) {
  run().areas.emplace_back(&area);
  area.onEnter.addListener([](Area* a) { OnEnterArea(*a); });
  area.onExit.addListener([](Area* a) { OnExitArea(*a); });
}

void AreaManager::RegisterSmallArea(SmallArea& area) {
  AreaManagerRun& r = run();
  // With smallAreaId at 4, this area gets 4 and the next one 5, so ids follow the order of
  // registration.
  area.id = r.smallAreaId++;
  r.smallAreas.emplace_back(&area);
}

void AreaManager::RegisterSciArea(SciArea& area) { run().sciAreas.emplace_back(&area); }

void AreaManager::OnEnterArea(Area& area) {
  run().current = &area;
  area.UpdateLayered();
}

void AreaManager::OnExitArea(Area&) { run().current.reset(); }

void AreaManager::DecCollectedScientificLayeredByName(const std::string& name, int layered, int csId) {
  DecCollectedScientificLayeredByName(run(), name, layered, csId);
}

void AreaManager::DecCollectedScientificLayeredByName(AreaManagerRun& r, const std::string& name, int layered,
                                                      int csId) {
  // Spots take (csId, layered) but areas take (layered, csId). Both are ints, so a swapped pair
  // would still compile.
  for (const engine::Handle<SciArea>& h : r.sciAreas)
    if (SciArea* spot = h.get(); spot && spot->GetName() == name)
      return spot->decCollectedScientificLayered(csId, layered);
  for (const engine::Handle<Area>& h : r.areas)
    if (Area* area = h.get(); area && area->name() == name)
      return area->decCollectedScientificLayered(layered, csId);
}

namespace {

template <class Region, class Key, class Keep>
std::string saveRegions(const std::vector<engine::Handle<Region>>& list, Key&& key, Keep&& keep) {
  AreaManager::Json w = AreaManager::Json::object();
  AreaManager::Json members = AreaManager::Json::object();
  int count = 0;
  for (const engine::Handle<Region>& h : list) {
    const Region* region = h.get();
    if (!region) continue;
    // Counted before keep is asked: five live spots with two collected give a count of 5 and two
    // members.
    ++count;
    if (!keep(*region)) continue;
    AreaManager::Json record = AreaManager::Json::object();
    region->onSave(record);
    // The key is the member name, so of two regions with the same key only the later record
    // remains.
    members[key(*region)] = std::move(record);
  }
  IUtils::keyValue2Writer(w, "count", count);
  w["areas"] = std::move(members);
  return IUtils::toJsonText(w);
}

}  // namespace

std::string AreaManager::saveAreas() {
  return saveRegions(
      run().areas, [](const Area& a) { return a.name(); }, [](const Area&) { return true; });
}

std::string AreaManager::saveSmallAreas() {
  return saveRegions(
      run().smallAreas, [](const SmallArea& a) { return a.name(); }, [](const SmallArea&) { return true; });
}

std::string AreaManager::saveSciAreas() {
  return saveRegions(
      run().sciAreas, [](const SciArea& s) { return s.GetName(); },
      [](const SciArea& s) { return s.collected; });
}

void AreaManager::loadWorldAreaInfo() {
  ISecretLoad::AreaRecords records = ISecretLoad::loadWorldAreaInfo();
  if (records.areas) areasDatas = std::move(records.areas);
  if (records.smallAreas) smallAreaDatas = std::move(records.smallAreas);
  if (records.sciAreas) sciAreaDatas = std::move(records.sciAreas);
}

void AreaManager::saveWorldAreaInfo() {
  ISecretLoad::saveWorldAreaInfo(saveAreas(), saveSmallAreas(), saveSciAreas());
}

void AreaManager::reset() {
  areasDatas.reset();
  smallAreaDatas.reset();
  sciAreaDatas.reset();
}

void AreaManager::awake() { instance = this; }

void AreaManager::update() {
  // Entry sets the layer once; repeating it here lets the layer follow the depth while the
  // submarine stays inside.
  if (Area* area = stayArea()) area->UpdateLayered();
}

void AreaManager::onDestroy() {
  // Another manager may have taken the handle in its awake already, and clearing it
  // unconditionally would drop that one.
  if (instance.get() == this) instance = nullptr;
}

}  // namespace game
