// The two large sonars, powered from the ship's batteries: the advanced sonar steps the
// sea scene's contact icons through their modes, the advanced terrain sonar switches the
// terrain display. Only the origin cell runs the rule; the other cells forward taps to it
// and show its frame.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

template <class Self>
class AdvancedSonar : public MachineType<Self, MachineBlock<LargeBlock>> {
  using Base = MachineType<Self, MachineBlock<LargeBlock>>;

 public:
  // Electricity per tick; the sonar works when more than 90 % of it is granted.
  static constexpr float kComsume = 10.0f;
  using Base::Base;

  void onLargeBlockInitFinish() override {
    Base::onLargeBlockInitFinish();
    startOffset = this->getOffset();
    startBlockCount = this->getSize().x * this->getSize().y;
    startSprite = this->tileIndex(startOffset);
  }
  void onPoolerModeInitFinish() override {
    Base::onPoolerModeInitFinish();
    isWork = this->getCurrentBindId() == BindId::OnAtStart;
  }
  void onWorldModeClick() override {
    Base::onWorldModeClick();
    setWork();
  }
  // A release does nothing.
  void onPreesButtonClick(bool isClick) override {
    if (isClick) setWork();
  }
  void onWorldModeDestroy() override {
    Base::onWorldModeDestroy();
    if (this->isOrigin()) switchOff();
  }
  void update(BlocksEngine& engine) override {
    Base::update(engine);
    if (this->m_isNeedDelete) return;
    if (this->isOrigin()) {
      originRule();
      return;
    }
    const auto* origin = dynamic_cast<const Self*>(this->getOrgBlock());
    showFrame(origin ? origin->indexOfSprite : 0);
  }

  // A tap: the origin takes its next state; another cell passes the tap to the origin.
  void setWork() {
    if (this->isOrigin()) {
      nextState();
      return;
    }
    if (auto* origin = dynamic_cast<Self*>(this->getOrgBlock())) origin->onWorldModeClick();
  }
  void showFrame(int frame) {
    indexOfSprite = frame;
    this->setSpriteRect(startSprite + frame * startBlockCount);
  }

  bool isWork = false;
  float comsume = kComsume;
  IPoint startOffset{0, 0};
  int startBlockCount = 1;
  int startSprite = 0;
  int indexOfSprite = 0;

 protected:
  // Origin only.
  virtual void nextState() = 0;
  virtual void originRule() = 0;
  virtual void switchOff() = 0;
  bool powered() { return this->sea().requireElectric(*this, comsume) > 0.9f * comsume; }
};

// 3 x 3. Modes 0 (no contact icons) and 1 to 3 (the scene's icon modes) in a cycle of four.
class AdvSonar : public AdvancedSonar<AdvSonar> {
 public:
  static constexpr int kModes = 4;
  static constexpr MachineSpec kSpec{.density = 7.1f,
                                     .thumbnailColor = {0, 0xBC / 255.0f, 1, 1},
                                     .size = {3, 3},
                                     .iconSprite = 18,
                                     .binds = {BindId::Custom1, BindId::Custom2, BindId::OnAtStart},
                                     .look = {.tiles = 19, .litTiles = 0x3FE00}};

  AdvSonar(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : AdvancedSonar(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

  int iconShowMode = 0;

 protected:
  void nextState() override;
  void originRule() override;
  void switchOff() override;
};

// 5 x 1. Toggles the sea's terrain display.
class AdvTerrainSonar : public AdvancedSonar<AdvTerrainSonar> {
 public:
  static constexpr MachineSpec kSpec{.density = 7.1f,
                                     .thumbnailColor = {0x35 / 255.0f, 0x35 / 255.0f, 0x35 / 255.0f, 1},
                                     .size = {5, 1},
                                     .iconSprite = 10,
                                     .binds = {BindId::Custom1, BindId::Custom2, BindId::OnAtStart},
                                     .look = {.tiles = 11, .litTiles = 0x3E0}};

  AdvTerrainSonar(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : AdvancedSonar(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

  bool openAdvTerrainSonar = false;

 protected:
  void nextState() override { isWork = !isWork; }
  void originRule() override;
  void switchOff() override;
};

}  // namespace game
