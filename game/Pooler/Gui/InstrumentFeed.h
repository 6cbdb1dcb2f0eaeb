// InstrumentFeed: hands what the submarine body measures each physics step to the HUD's radar,
// gyro and depth gauge. It is the body's SubInstruments while it lives.
#pragma once
#include "game/Pooler/3D/SubInstruments.h"

namespace game {

class DeepGauge;
class Gyro;
class Radar;

class InstrumentFeed : public SubInstruments {
 public:
  InstrumentFeed(Radar& radar, Gyro& gyro, DeepGauge& deepGauge);
  ~InstrumentFeed() override;
  InstrumentFeed(const InstrumentFeed&) = delete;
  InstrumentFeed& operator=(const InstrumentFeed&) = delete;

  void setAngle(float angle) override;
  void setSpeed(float speed) override;
  void setLocation(glm::vec2 location) override;
  void setDepth(float deep, float verticalSpeed) override;

 private:
  Radar& radar_;
  Gyro& gyro_;
  DeepGauge& deepGauge_;
};

}  // namespace game
