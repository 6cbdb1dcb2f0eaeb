// ShipPreload: a parked ship of the career sea (template "Prefabs/Pooler/ship preload"). The sea
// set-up places one per entry of "ships_info" as a light object at its stored pose; every 101
// frames it measures its distance to the submarine, and below 400 units its parts are built
// under it, one part per frame, on a part container of its own, and it floats (LowBuoyancy).
// A built ship takes taps ("preload ship" tag, layer 8): the context button then boards it
// ("Drive": the career is saved with the current submarine parked and the sea reloads with this
// ship as the main one) or deletes it.
//
// Until its build has finished the ship is saved at its recorded pose: the build moves it to the
// origin while its parts are made.
#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/Pooler/Career/WorldRecords.h"
#include "game/Pooler/PoolerClickTarget.h"
#include "game/Pooler/SeaRun.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"

namespace engine {
class Outline;
}

namespace game {

class DpartsEngine;
class Icon3D;

class ShipPreload : public engine::Component, public PoolerClickTarget {
 public:
  static constexpr const char* kTemplate = "Prefabs/Pooler/ship preload";
  static constexpr const char* kTag = "preload ship";
  static constexpr int kTapLayer = 8;  // what the sea's 3D tap casts against
  static constexpr float kBuildDistance = 400.0f;
  static constexpr int kCheckFrames = 100;  // the distance is measured once every kCheckFrames + 1
  static constexpr const char* kDriveKey = "Drive";
  static constexpr const char* kDeleteQuestionKey = "Are you sure to delete it? Material will not return";

  static ShipPreloadRun& run() { return SeaRun::current().parkedShips; }
  // The parked ships of the stored list, made from the template; the one being driven is skipped.
  // False, with none made, outside a career or without the template.
  static bool loadWorldShipInfo();
  // The entries the career save writes, in list order.
  static std::vector<ShipEntry> entries();

  engine::Handle<Icon3D> icon3D;
  std::string realName, shipName, assName;
  float tonnage = 0, mass = 0;
  glm::vec3 massCenter{0.0f};
  float shipOffsetY = 0;
  bool isDel = false;
  engine::Handle<engine::Outline> outline;
  glm::vec3 position{0.0f}, eulerAngle{0.0f};
  bool isInstance = false;
  float distance = kBuildDistance;
  int interval_time = 0;

  ShipPreload();
  ~ShipPreload() override;

  void OnLoaded(const ShipEntry& entry);
  void instanceGameObject();
  void SetAllDescendantsToSelfShipTag();
  // This ship as the career save writes it.
  ShipEntry entry() const;
  bool isBuilt() const { return built_; }

  Kind clickKind() const override { return Kind::ShipPreload; }
  void onPoolerClick() override;
  void onButton1Click();
  void onDeleteClick();
  void onDeleteConfirmButtonClick();
  void onCancelClick();

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  engine::Routine build(AssemblyFile assembly);
  void showOutline(bool on);

  std::unique_ptr<DpartsEngine> dpartsEngine_;
  bool built_ = false;
};

}  // namespace game
