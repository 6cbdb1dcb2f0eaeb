// The drill parts. DrillRS claims a free 2D drill core of the hull, spins its head at the
// core's shaft speed and, above speed 10, draws one unit from the ore field the ship is in every
// 30 / speed seconds; the unit goes into the cargo while the tip touches the sea floor (the draw
// depletes the field either way). DrillPointRS is the tip's trigger. Sea scene only.
#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "game/Dparts/RunScripts/RunScript.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Block;
class DrillCore;
class IBlockRegistry;
class ISeaServices;
class SelectorRS;

class DrillPointRS : public engine::Component {
 public:
  bool isTouchTerrain = false;
  std::string terrainTag = "terrain";  // the tag of sea-floor colliders

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  // Floor colliders inside the trigger: the tip touches while any is, so leaving some other
  // collider (a boat, a shell) keeps the touch.
  int terrainContacts_ = 0;
};

class DrillRS : public RunScript {
 public:
  static constexpr float kMinMiningSpeed = 10;    // at or below it the head turns but mines nothing
  static constexpr float kUnitSpeedSeconds = 30;  // one unit every 30 / speed seconds

  // Template data.
  engine::Handle<engine::Transform> drillPoint;
  engine::Handle<DrillPointRS> drillPointRS;
  engine::Handle<engine::Transform> drillHead;
  glm::vec3 axis{1, 0, 0};  // the head's local spin axis

  engine::Handle<SelectorRS> selectorRS;
  bool isOpen = false;
  float speed = 0;
  // Weak: the core's cell can be freed while the part lives.
  std::weak_ptr<DrillCore> drillCore;
  float timer = 0;  // seconds until the next unit

  void start() override;
  void update() override;
  void onDestroy() override;

  // The first listed core nobody has claimed, claimed; null when none.
  DrillCore* getDrillCore();
  void onCustom1ButtonClick();
  // One unit from the small area the ship is in, else from its large area, else stone; the
  // area depletes whether or not the unit is kept.
  static const Block* drawUnit(const ISeaServices& sea, const IBlockRegistry& registry);

 private:
  bool started_ = false;
  int custom1Sub_ = 0;
};

}  // namespace game
