// What the block grid asks of the sea scene: pools, per-cell tags, attitude, the heat-map
// view and the HUD meters. The sea scene implements it; the defaults are the answers away
// from the sea (builder, headless tests), so a fake overrides only what it needs.
#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "game/Utils/IPoint.h"
#include "game/WorldValues.h"

namespace engine {
class AudioClip;
}

namespace game {

class Block;
class ElectricPool;
class IDockStation;
class IOreAreas;

class ISeaServices {
 public:
  virtual ~ISeaServices() = default;

  // The sea scene is running (blocks leaving the grid then get onWorldModeDestroy).
  virtual bool isFreedomMode() const { return WorldValues::GameMode == WorldValues::GameMode_Freedom; }

  // 0 off, 1 temperature colours, 2 pressure colours.
  virtual int heatMapMode() const { return 0; }
  virtual glm::vec4 getHeatColor(float /*value*/) const { return {1, 1, 1, 1}; }

  // Per-cell tags: OutsideAreaTag (0 inside, 1 far outside, 3 water ring, 4 border ring,
  // 5 hull skin) and the cargo-area tag.
  virtual int getOutsideAreaTag(IPoint /*coor*/) const { return 0; }
  virtual int getCargoAreaTag(IPoint /*coor*/) const { return 0; }

  // Heat exchange coefficient of the sea scene's parameters (temperature_diff).
  virtual float temperatureDiff() const { return 5.0f; }

  // Attitude of the submarine body: up-axis dot world up, and the fore-and-aft tilt.
  virtual float inversion() const { return 1.0f; }
  virtual float pitch() const { return 0.0f; }

  // Ship-wide pools. Each returns what was granted.
  virtual float requireElectric(Block& /*taker*/, float /*require*/) { return 0.0f; }
  virtual void chargeElectric(Block& /*generator*/, float /*charge*/) {}
  virtual float requireAir(float /*require*/) { return 0.0f; }
  virtual void chargeAir(float /*charge*/) {}

  // The HUD air meter's maximum needs a recount; the sea scene recounts at most once per
  // frame however many blocks ask.
  virtual void requestMaxAirRecount() {}

  // One of the metal-crash clips (a solid cracks).
  virtual void playMatelCrashSound() {}
  // A sample-collecting block drops the sample it held: the area named gives back its
  // booking of that layer for the collecting type csId.
  virtual void decCollectedScientificLayeredByName(const std::string& /*name*/, int /*layered*/,
                                                   int /*csId*/) {}

  // ---- weapon blocks ----------------------------------------------------------------------
  // Which weapon the HUD fire button serves: 0 the ship's own tubes, else a part weapon.
  virtual int fireWeapon() const { return 0; }
  // The submarine's depth in game units (minus its 2D y).
  virtual float mainSubmarineDeep() const { return 0.0f; }
  // One torpedo, shell or depth charge for `taker` from the first store of the ship, in
  // column order, that hands one out; false when none does.
  virtual bool takeOneTorpedp(Block& /*taker*/) { return false; }
  virtual bool takeOneShell(Block& /*taker*/) { return false; }
  virtual bool takeOneDepthCharge(Block& /*taker*/) { return false; }
  // Launches a torpedo of `tube` from the local point (x, y, z) towards the depth given in
  // world units; a target angle of 0 means the scene's current fire angle.
  virtual void fireOneTorpedp(Block& /*tube*/, float /*targetAngle*/, float /*x*/, float /*y*/, float /*z*/,
                              float /*deep*/) {}

  // ---- Instruments, searchlight and radio ----
  // The HUD light button is on.
  virtual bool isLightButtonOn() const { return false; }
  // Light level of the sea view (0 dark), written by the powered searchlights.
  virtual void setLightLevel(int /*level*/) {}
  // The ship lost its last radio: the sea scene ends the run with its game-over panel.
  virtual void onLastWirelessLost() {}

  // ---- power, shafts and propellers ------------------------------------------------------
  // The pool the batteries list themselves in at play start; none away from the sea.
  virtual ElectricPool* electricPool() { return nullptr; }
  // The battery list changed: the HUD electric meter recounts its maximum.
  virtual void requestMaxElectricRecount() {}
  // The submarine body's speed through the water and its direction of travel (+1 nose first
  // or nearly still, -1 backwards).
  virtual float submarineSpeed() const { return 0.0f; }
  virtual int submarineForward() const { return 1; }
  // The cell lies above the sea line once the hull's roll is applied.
  virtual bool isAboveSeaLine(IPoint /*coor*/) const { return false; }
  // The submarine body's thrust lists: cells summed by getForce (propellers, the auxiliary
  // generator's drag) and by getSideForce (side propellers). The body keeps weak references.
  virtual void addForwardForceBlock(const std::shared_ptr<Block>& /*block*/) {}
  virtual void removeForwardForceBlock(const Block& /*block*/) {}
  virtual void addSideForceBlock(const std::shared_ptr<Block>& /*block*/) {}
  virtual void removeSideForceBlock(const Block& /*block*/) {}

  // ---- industry: processing machines, item transport, cargo --------------------------------
  // The selected block's progress bar: clamp(fraction, 0, 1) of its full width.
  virtual void setBlockProgress(float /*fraction*/) {}
  // The station the submarine is docked at; null while it is not docked (or the station is gone).
  virtual IDockStation* satyStation() { return nullptr; }

  // ---- signal sources, displays, sensors and sonars --------------------------------------
  // The scene's single effect source: a clip starts only while the source is idle; muteMusic
  // also mutes the music. stopSound stops it (and unmutes the music) when it is playing.
  virtual void playSound(const std::shared_ptr<engine::AudioClip>& /*clip*/, bool /*muteMusic*/) {}
  virtual void stopSound() {}
  // The aim value of the nearest enemy (bearing in whole degrees x 100 + pitch + 0.99).
  virtual float shotPredictorData() const { return 0.0f; }
  // Contact icons of the 3D view: 0 hidden, 1 to 3 the icon modes.
  virtual int iconShowMode() const { return 0; }
  virtual void setIconShowMode(int /*mode*/) {}
  // World height of the sea floor below the ship, measured while the terrain sonar flag is set.
  virtual float terrainPosY() const { return 0.0f; }
  virtual void setTerrainSonarOpen(bool /*open*/) {}
  // The terrain display of the sea (switched only when the value changes).
  virtual void setAdvTerrainSonarOpen(bool /*open*/) {}
  // The world height of the submarine body (its depth in game units is mainSubmarineDeep).
  virtual float submarineHeight() const { return 0.0f; }
  // The career's sea areas the ship may be in (none away from a career voyage).
  virtual const IOreAreas* oreAreas() const { return nullptr; }
};

}  // namespace game
