/*
 * Picks a random tip when the component starts and puts it, after the translated "Tap" and a
 * colon, into the text, if there is one.
 */
#include "game/LoadingScene/ILoadingTap.h"

#include <random>

#include "game/Utils/Lang/ILang.h"

namespace game {

std::string ILoadingTap::tipText(int index) {
  return ILang::get("Tap") + ":" + ILang::get("tap" + std::to_string(index), "tap");
}

void ILoadingTap::start() {
  static std::mt19937 random{std::random_device{}()};
  const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
  if (engine::ui::Text* t = tapText.get()) t->setText(tipText(tipIndex(r)));
}

}  // namespace game
