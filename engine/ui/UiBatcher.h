// Builds a canvas's draw list: graphics in tree order (children over parents), clipped by masks,
// consecutive quads with the same texture and clip merged into one batch.
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class Canvas;

void buildDrawList(Canvas& canvas, glm::vec2 screenSize, UiDrawList& out);

}  // namespace engine::ui
