// Document readers of the ship-sharing screen's components.
#pragma once

namespace game {

void registerShipDownloadComponentTypes();

}  // namespace game
