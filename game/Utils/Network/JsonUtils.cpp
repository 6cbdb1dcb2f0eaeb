/*
 * Logs a failed mapping after HttpLogText has prepared the text for the log.
 */
#include "game/Utils/Network/JsonUtils.h"

#include "engine/core/Log.h"
#include "game/Utils/Network/HttpLogText.h"

namespace game {

void JsonUtils::logFailure(std::string_view text) {
  engine::Log::error("json反序列错误:" + HttpLogText::forLog(text));
}

}  // namespace game
