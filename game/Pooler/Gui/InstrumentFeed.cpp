/*
 * Forwards body measurements to the instruments; the heading goes to both gyro and radar. The
 * instruments are held by reference and must outlive the feed. Constructing a feed makes it the
 * current instance.
 */
#include "game/Pooler/Gui/InstrumentFeed.h"

#include "game/Pooler/Gui/DeepGauge.h"
#include "game/Pooler/Gui/Gyro.h"
#include "game/Pooler/Gui/Radar.h"

namespace game {

InstrumentFeed::InstrumentFeed(Radar& radar, Gyro& gyro, DeepGauge& deepGauge)
    : radar_(radar), gyro_(gyro), deepGauge_(deepGauge) {
  instance = this;
}

InstrumentFeed::~InstrumentFeed() {
  // A newer feed may have taken over the instance; destroying the older one must not clear it.
  if (instance == this) instance = nullptr;
}

void InstrumentFeed::setAngle(float angle) {
  gyro_.setAngle(angle);
  radar_.setAngle(angle);
}

void InstrumentFeed::setSpeed(float speed) { radar_.setSpeed(speed); }

void InstrumentFeed::setLocation(glm::vec2 location) { radar_.setLocation(location); }

void InstrumentFeed::setDepth(float deep, float verticalSpeed) {
  deepGauge_.setDeep(deep);
  deepGauge_.setVerticalSpeed(verticalSpeed);
}

}  // namespace game
