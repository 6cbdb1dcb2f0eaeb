/*
 * Copies a ship's record field by field between the ships file's entry and the form the list
 * screen works with.
 */
#include "game/Crafts/CraftInfo.h"

namespace game::Vornak {

// A missing shipOffsetY becomes 0, and toShipEntry then writes that 0 out as a present value.
CraftInfo::CraftInfo(const ShipEntry& e)
    : realName(e.realName),
      shipName(e.shipName),
      assName(e.assName),
      position(e.pos),
      eulerAngles(e.rot),
      tonnage(e.tonnage),
      mass(e.mass),
      massCenter(e.massCenter),
      shipOffsetY(e.shipOffsetY.value_or(0.0f)),
      isDel(e.isDel) {}

ShipEntry CraftInfo::toShipEntry() const {
  return {.realName = realName,
          .shipName = shipName,
          .assName = assName,
          .pos = position,
          .rot = eulerAngles,
          .tonnage = tonnage,
          .mass = mass,
          .massCenter = massCenter,
          .shipOffsetY = shipOffsetY,
          .isDel = isDel};
}

}  // namespace game::Vornak
