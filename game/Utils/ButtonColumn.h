// A panel's column of buttons hanging from its top edge, with the buttons that have nowhere to go
// taken out: they are switched off, the others close up from the first one's place one step (the
// distance between the first two) apart, and the panel loses the rows it no longer fills.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// buttons: in column order, each with whether it can be used; null entries are skipped.
void closeUpButtonColumn(engine::ui::RectTransform* panel,
                         const std::vector<std::pair<engine::GameObject*, bool>>& buttons);

}  // namespace game
