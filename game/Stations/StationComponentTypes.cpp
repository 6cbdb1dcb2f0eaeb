// Document readers of the stations at sea; fields by the names the classes use.
#include "game/Stations/StationComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Career/StationComponent.h"
#include "game/Stations/Stations.h"

namespace game {

// Each entry ties a type name to a reader for its fields. A key here and the same key in the
// documents must change together, or the member is no longer filled from the document.
void registerStationComponentTypes() {
  engine::ComponentTypes::add<Station>(
      "Station", std::function<void(Station&, engine::FieldReader&)>([](Station& s, engine::FieldReader& r) {
        r.ref("spawn", s.spawn);
        // A station lists its components here, and each component points back through its own
        // "station" field, so the two sides have to agree in the document.
        r.refs("stationComponents", s.stationComponents);
        // Read for the station and again for each component below: the two flags are separate
        // members.
        r.read("isDefaultExit", s.isDefaultExit);
      }));
  engine::ComponentTypes::add<StationComponent>("StationComponent",
                                                std::function<void(StationComponent&, engine::FieldReader&)>(
                                                    [](StationComponent& c, engine::FieldReader& r) {
                                                      // The component has a spawn reference of its own,
                                                      // apart from the station's.
                                                      r.ref("spawn", c.spawn);
                                                      r.read("generateWoodTime", c.generateWoodTime);
                                                      r.read("generatePowerTime", c.generatePowerTime);
                                                      r.read("isDefaultExit", c.isDefaultExit);
                                                      r.ref("station", c.station);
                                                      // The row number in kComponentTable, 0 to 13: 3 is
                                                      // "warehouse 02", with room for 1500 solid and 100
                                                      // liquid. Reordering that table would change what a
                                                      // stored number means.
                                                      r.read("componentId", c.componentId);
                                                    }));
  // The Stations screen: its panel, lists, texts and buttons are scene values.
  engine::ComponentTypes::add<Vornak::Stations>("Stations",
                                                std::function<void(Vornak::Stations&, engine::FieldReader&)>(
                                                    [](Vornak::Stations& s, engine::FieldReader& r) {
                                                      // The transform that setShowSync moves between its
                                                      // shown and hidden positions.
                                                      r.ref("rectTransform", s.rectTransform);
                                                      // Stations::start gives each of these five views its
                                                      // cell maker and click handler, and passes over a
                                                      // view whose reference is empty.
                                                      r.ref("stationsScrollView", s.stationsScrollView);
                                                      r.ref("solidScrollView", s.solidScrollView);
                                                      r.ref("liquildScrollView", s.liquildScrollView);
                                                      r.ref("syntClassScrollView", s.syntClassScrollView);
                                                      r.ref("syntScrollView", s.syntScrollView);
                                                      r.ref("thumbnailImage", s.thumbnailImage);
                                                      // The three bars show the selected station's stock
                                                      // against its capacity for solids, liquids and
                                                      // power.
                                                      r.ref("soildProgressbar", s.soildProgressbar);
                                                      r.ref("liquildProgressbar", s.liquildProgressbar);
                                                      r.ref("powerProgressbar", s.powerProgressbar);
                                                      r.ref("stationNameText", s.stationNameText);
                                                      r.ref("blockNameText", s.blockNameText);
                                                      // Not a fixed caption: setShowSync rewrites it
                                                      // whenever the synthesis panel opens or closes.
                                                      r.ref("syncButtonText", s.syncButtonText);
                                                      r.ref("syntOneText", s.syntOneText);
                                                      r.ref("syntClassNameText", s.syntClassNameText);
                                                      r.ref("syntMaterialsText", s.syntMaterialsText);
                                                      r.ref("syntBlockInfoText", s.syntBlockInfoText);
                                                      r.ref("switchButton", s.switchButton);
                                                      r.ref("syntButton", s.syntButton);
                                                      // The three delete buttons have a handler each, all
                                                      // acting on the block last tapped in a cargo list.
                                                      r.ref("del10Button", s.del10Button);
                                                      r.ref("del100Button", s.del100Button);
                                                      r.ref("del1000Button", s.del1000Button);
                                                      r.ref("syntOneButton", s.syntOneButton);
                                                      r.ref("synt64Button", s.synt64Button);
                                                      // The object switched on and off as a whole with the
                                                      // synthesis panel.
                                                      r.ref("syntObject", s.syntObject);
                                                    }));
}

}  // namespace game
