// Makes the UI readable from scene and template documents: the "rect" member of an object
// ({"anchor" | "anchorMin" + "anchorMax", "pivot", "pos", "size"}) and the UI component types
// with their fields. Call once at start-up, before documents load.
#pragma once

namespace engine::ui {

void registerUiComponents();

}  // namespace engine::ui
