// A small built-in ship for sea-scene snapshots: a steel hull with batteries, an electric
// engine driving a propeller at the stern, a radio and some ballast water, as a design text.
#pragma once
#include <string>

namespace snapshot {

std::string demoShipDesign();

}  // namespace snapshot
