#include "game/Pooler/Gui/InstrumentKit.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::GameObject* InstrumentKit::find(const std::string& path) {
  engine::GameObject* g = engine::Runtime::current().findObject(kRoot + path);
  if (!g) missing(path, false);
  return g;
}

void InstrumentKit::missing(const std::string& path, bool hasObject) {
  // A scene without any HUD (tests, tools) says so once, through the controller.
  if (!engine::Runtime::current().findObject("Canvas")) return;
  Log::input().warn(std::string("HUD: ") + (hasObject ? "\"" : "no \"") + kRoot + path +
                    (hasObject ? "\" lacks its control" : "\" in the scene"));
}

std::string InstrumentKit::fixed(float value, int decimals) {
  char out[64];
  std::snprintf(out, sizeof out, "%.*f", decimals, static_cast<double>(value));
  std::string text = out;
  // A small negative value rounds to a signed zero; the player reads zero.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace game
