// AreaManager: the career regions of the sea scene, one manager per scene. Areas, plain small
// areas and science spots list themselves in the run as they start (AreaManager::run()); the
// area the submarine entered last is the current one until it leaves any area, and drills, the
// mineral detector and the science panel read it.
//
// The three records of the world save store ("areas_name", "small_areas_name",
// "sci_areas_name") are read at the sea set-up's start, before any region starts, into
// areasDatas, smallAreaDatas and sciAreaDatas: they outlive scenes (a record read earlier stays
// until a later read replaces it), and a career reset clears them, so a deleted world never
// comes back at the next save. Areas and small areas read their member when they start, spots
// one frame later; the career save writes all three whole.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Pooler/SeaRun.h"

namespace game {

class Area;
class SciArea;
class SmallArea;

class AreaManager : public engine::Component {
 public:
  using Json = nlohmann::ordered_json;

  static engine::Handle<AreaManager> instance;
  static AreaManagerRun& run() { return SeaRun::current().areas; }
  static std::optional<Json> areasDatas, smallAreaDatas, sciAreaDatas;

  // The current area, or null; staySmallArea is always the same object.
  static Area* stayArea();
  static SmallArea* staySmallArea();
  // The member `key` of a loaded record, or null.
  static const Json* recordOf(const std::optional<Json>& datas, const std::string& key);

  static void RegisterArea(Area& area);
  static void RegisterSmallArea(SmallArea& area);  // numbered from smallAreaId
  static void RegisterSciArea(SciArea& area);
  static void OnEnterArea(Area& area);
  // Leaving any area clears the current one, even inside another that overlaps it.
  static void OnExitArea(Area& area);
  // A sample given back: the first spot of that key, else the first area of that name.
  static void DecCollectedScientificLayeredByName(const std::string& name, int layered, int csId);
  static void DecCollectedScientificLayeredByName(AreaManagerRun& regions, const std::string& name,
                                                  int layered, int csId);

  static std::string saveAreas();
  static std::string saveSmallAreas();
  static std::string saveSciAreas();
  // The records present in the world save store into the three values; missing ones stay.
  static void loadWorldAreaInfo();
  static void saveWorldAreaInfo();
  // The career was deleted: the three values go.
  static void reset();

  void awake() override;
  void update() override;
  void onDestroy() override;
};

}  // namespace game
