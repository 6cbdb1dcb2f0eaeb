// The ship services of a sea run: what the grid asks of the sea (hull tags, heat-map mode, heat
// factor, attitude) and what blocks, run-scripts, HUD and career screens ask of the ship:
// electricity and air pools, ammunition, cargo, recovery, sounds, counters and the heat colour.
// The run owns them (SeaRun::services, built by Pooler::awake); they read the run's state and the
// controller's ship rectangle, cargo cells and HUD, and never fail loudly.
#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/IPoint.h"
#include "game/Utils/IRect.h"

namespace game {

class Block;
class Pooler;

class PoolerServices final : public ISeaServices {
 public:
  // What the game-over panel shows (PoolerRun::showGameOver).
  using RunSummary = game::RunSummary;

  PoolerServices(SeaRun& run, Pooler& pooler) : run_(run), pooler_(pooler) {}
  PoolerServices(const PoolerServices&) = delete;
  PoolerServices& operator=(const PoolerServices&) = delete;

  // ---- what the grid asks of the sea (the worker's thread pass too: they read this run) ----
  int heatMapMode() const override { return run_.pooler.HeatMap_Mode; }
  int getOutsideAreaTag(IPoint coor) const override;
  int getCargoAreaTag(IPoint coor) const override;
  float temperatureDiff() const override;
  // The career regions the ship is in, and a sample given back to the region it came from.
  const IOreAreas* oreAreas() const override { return &run_.areas; }
  void decCollectedScientificLayeredByName(const std::string& name, int layered, int csId) override;
  float inversion() const override { return run_.mainSubmarine.inversion; }
  float pitch() const override { return run_.mainSubmarine.pitch; }

  // ---- electricity ----
  ElectricPool* electricPool() override;
  float requireElectric(Block& taker, float require) override;
  void chargeElectric(Block& generator, float charge) override;
  // Free battery room as the HUD meter last showed it.
  float getCanChargeElectric() const { return meterCapacity_ - meterStored_; }
  void requestMaxElectricRecount() override;
  // Station charging, which no generator block gives: the batteries' free room now, and a
  // charge of up to `offered`, returning what the batteries took.
  float freeElectricRoom();
  float chargeElectricFromStation(float offered);

  // ---- air ----
  float requireAir(float require) override;
  // Fills the Inside stores of the ship's rectangle column by column until the charge is spent.
  void chargeAir(float charge) override;

  // ---- ammunition and firing ----
  bool takeOneTorpedp(Block& taker);
  bool takeOneShell(Block& taker);
  bool takeOneDepthCharge(Block& taker);
  // What the tubes ask: the weapon the fire button serves, the depth to launch at when a tube
  // follows the submarine's, and the launch from the tube's local point.
  int fireWeapon() const override;
  float mainSubmarineDeep() const override;
  void fireOneTorpedp(Block& tube, float targetAngle, float x, float y, float z, float deep) override;
  void fireOneTorpedp(Block& firer, float targetAngle, glm::vec3 firePos, float deep);
  void changeFireWeapon(int fireWeapon);

  // ---- cargo ----
  bool addCargo(const Block& blockStatic);
  bool depositCargo(Block& cargoBlock);
  bool getCargos(const std::vector<const Block*>& blocksStatic, const std::vector<int>& counts,
                 std::vector<IPoint>& coors, bool remove);

  // The station the submarine is docked at (Station::run()); null while it is not docked.
  IDockStation* satyStation() override;

  // ---- recovery ----
  std::vector<int> getRecoveryShipBlocks() const;
  float recoveryBlocksScientific();

  // ---- sounds ----
  void playSound(std::shared_ptr<engine::AudioClip> clip, bool isMuteBgm);
  void stopSound();
  void muteBackGroundSound(bool isMute);
  void playMatelCrashSound() override;
  engine::AudioSource* effectsSource();
  engine::AudioSource* musicSource();

  // ---- counters ----
  void decWirelessCount();
  void decSearchlightCount();
  void onLastWirelessLost() override;

  // ---- views ----
  glm::vec4 getHeatColor(float t) const override;
  void setAdvTerrainSonarOpen(bool open);
  // The aim value of the nearest AI boat (Pooler::calculateShotPredict).
  float shotPredictorData() const override;
  bool isOpenAdvTerrainSonar() const;
  // Which 3D icons show (Icon3D::run().showMode), set by the advanced sonar.
  int iconShowMode() const override { return run_.icons.showMode.load(std::memory_order_relaxed); }
  void setIconShowMode(int mode) override { run_.icons.showMode.store(mode, std::memory_order_relaxed); }
  static void changeMode(int mode);

  // ---- the submarine body, for the machine blocks ----
  float submarineSpeed() const override;
  int submarineForward() const override;
  bool isAboveSeaLine(IPoint coor) const override;
  void addForwardForceBlock(const std::shared_ptr<Block>& block) override;
  void removeForwardForceBlock(const Block& block) override;
  void addSideForceBlock(const std::shared_ptr<Block>& block) override;
  void removeSideForceBlock(const Block& block) override;
  bool isLightButtonOn() const override;
  void setBlockProgress(float fraction) override;
  void setLightLevel(int level) override;

 private:
  // The ship scan area: x from shipRect2's min x - 3 to its (exclusive) max x - 2, y likewise,
  // both ends included, clamped to the grid; fn(block) true stops the scan.
  template <class Fn>
  bool scanShip(Fn&& fn) const;
  void refreshElectricMeter();

  SeaRun& run_;
  Pooler& pooler_;  // its ship rectangle, cargo cells, HUD and scene object
  float meterCapacity_ = 0;
  float meterStored_ = 0;
  engine::Handle<engine::AudioSource> effects_;
  engine::Handle<engine::AudioSource> music_;
};

}  // namespace game
