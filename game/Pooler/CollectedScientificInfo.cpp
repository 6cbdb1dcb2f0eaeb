// Sample record keys inside a block save record.
#include "game/Pooler/CollectedScientificInfo.h"

#include "game/Utils/IUtils.h"

namespace game {

std::unique_ptr<CollectedScientificInfo> CollectedScientificInfo::onLoad(const nlohmann::ordered_json& record) {
  return std::make_unique<CollectedScientificInfo>(IUtils::getJsonValue2String(record, "a", ""), 0.0f,
                                                   IUtils::getJsonValue2Int(record, "l"));
}

void CollectedScientificInfo::onSave(nlohmann::ordered_json& writer) const {
  IUtils::keyValue2Writer(writer, "a", name);
  IUtils::keyValue2Writer(writer, "l", layered);
}

}  // namespace game
