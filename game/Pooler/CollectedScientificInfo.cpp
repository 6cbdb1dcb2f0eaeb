// Sample record keys inside a block save record.
#include "game/Pooler/CollectedScientificInfo.h"

#include <algorithm>

#include "game/Utils/IUtils.h"

namespace game {

std::unique_ptr<CollectedScientificInfo> CollectedScientificInfo::onLoad(
    const nlohmann::ordered_json& record) {
  // The layer indexes the area's bookings: never below the first.
  return std::make_unique<CollectedScientificInfo>(IUtils::getJsonValue2String(record, "a", ""), 0.0f,
                                                   std::max(0, IUtils::getJsonValue2Int(record, "l")));
}

void CollectedScientificInfo::onSave(nlohmann::ordered_json& writer) const {
  IUtils::keyValue2Writer(writer, "a", name);
  IUtils::keyValue2Writer(writer, "l", layered);
}

}  // namespace game
