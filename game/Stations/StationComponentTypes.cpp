// Document readers of the stations at sea; fields by the names the classes use.
#include "game/Stations/StationComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Career/StationComponent.h"

namespace game {

void registerStationComponentTypes() {
  engine::ComponentTypes::add<Station>(
      "Station", std::function<void(Station&, engine::FieldReader&)>([](Station& s, engine::FieldReader& r) {
        r.ref("spawn", s.spawn);
        r.refs("stationComponents", s.stationComponents);
        r.read("isDefaultExit", s.isDefaultExit);
      }));
  engine::ComponentTypes::add<StationComponent>("StationComponent",
                                                std::function<void(StationComponent&, engine::FieldReader&)>(
                                                    [](StationComponent& c, engine::FieldReader& r) {
                                                      r.ref("spawn", c.spawn);
                                                      r.read("generateWoodTime", c.generateWoodTime);
                                                      r.read("generatePowerTime", c.generatePowerTime);
                                                      r.read("isDefaultExit", c.isDefaultExit);
                                                      r.ref("station", c.station);
                                                      r.read("componentId", c.componentId);
                                                    }));
}

}  // namespace game
