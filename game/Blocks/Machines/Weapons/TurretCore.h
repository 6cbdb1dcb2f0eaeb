// Turret and depth-charge thrower cores: the hull end of a 3D gun or thrower. The core
// reloads from the ship's shell (or depth-charge) boxes, tells the part's run-script when
// it may fire, and keeps the aim value the last signal set.
#pragma once
#include <memory>
#include <vector>

#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class TurretCore : public MachineType<TurretCore, MachineBlock<LargeBlock>> {
 public:
  // Two frames of 9 tiles (ready, reloading) and the icon.
  static constexpr MachineSpec kSpec{.density = 12.3f,
                                     .thumbnailColor = {0.3686f, 0.3686f, 0.3686f, 1},
                                     .meltingPoint = 1430.0f,
                                     .maxPress = 1320.0f,
                                     .size = {3, 3},
                                     .iconSprite = 18};

  // Every cell of every core in the ship, rebuilt at each play start; run-scripts claim one.
  // Weak: a cell freed with its grid reads null.
  static inline std::vector<std::weak_ptr<TurretCore>> cores;

  TurretCore(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void onRegister() override { cores.clear(); }
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void update(BlocksEngine& engine) override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  void onPoolerModeInitFinish() override;
  void onLargeBlockInitFinish() override;

  // Takes one shell for a reload; false when the ship has none.
  virtual bool takeShellMethod();

  // For the run-script; each acts on the origin (nothing when it cannot be reached).
  void setReadyingTime(int time);
  void setFireShellCount(int count);
  bool isReady() const;
  // False when not ready; else the core starts reloading.
  bool fire();
  float getPredictorData() const;
  void setIsReady(bool ready);

  int readyCycle = 20;
  bool m_isReady = false;
  int readyingTick = 0;
  bool isNoShell = false;   // the last reload found no ammunition
  int fireShellsCount = 1;  // pieces taken per reload
  IPoint startOffset{};
  int startBlockCount = 9;
  int startSprite = 0;
  int indexOfSprite = 0;  // frame shown: 0 ready, 1 reloading
  float predictorData = 0.0f;
  bool isAttachRS = false;  // claimed by a run-script

 protected:
  TurretCore* origin() const;
  void reloadRule();
};

class DepthChargeThrowerCore : public MachineType<DepthChargeThrowerCore, TurretCore> {
 public:
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = TurretCore::kSpec;
    s.settingStep = 2;
    s.settingRange = {0, 3200};
    s.settingName = "explosion depth";
    return s;
  }();

  DepthChargeThrowerCore(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                         const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  // (The turret's recipe, producing the thrower.)
  bool takeShellMethod() override;
};

}  // namespace game
