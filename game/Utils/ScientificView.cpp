/*
 * Writes the science points into the label when the view starts and again at each call of
 * UpdateScientificCount.
 */
#include "game/Utils/ScientificView.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "game/Pooler/Career/ISecretLoad.h"

namespace game::Vornak {

engine::Handle<ScientificView> ScientificView::instance;

void ScientificView::start() {
  instance = this;
  UpdateScientificCount();
}

void ScientificView::UpdateScientificCount() {
  char buf[64];
  // Fixed notation of a very large value can outgrow the 64 bytes; the label then keeps its old
  // text.
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, ISecretLoad::m_scientific, std::chars_format::fixed, 1);
  if (auto* t = countText.get(); t && ec == std::errc()) t->setText(std::string(buf, end));
}

}  // namespace game::Vornak
