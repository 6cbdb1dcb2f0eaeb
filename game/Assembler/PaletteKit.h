// What the assembler's three palettes share: the card button ("Prefabs/Builder/card") in the
// column of cards, the card's list box, the selected and unselected looks, and the card icons,
// which are the generated part icons published under the card names.
#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

namespace Vornak {
class IScrollView;
}

class PaletteKit {
 public:
  static constexpr int kMaxCards = 20;
  static constexpr int kMaxDrawers = 50;
  static constexpr float kCellHeight = 43.0f;

  // Card rank's place in the column of cards (the add-card button takes the next one).
  static glm::vec2 cardPosition(int rank) { return {-25.0f, -51.3f - 35.0f * static_cast<float>(rank)}; }
  static void placeAt(engine::GameObject* object, glm::vec2 anchored);
  static void onClickOf(engine::GameObject* object, std::function<void()> action);
  // The sprite resource on the object's image.
  static void changeImageRes(engine::GameObject* object, const std::string& path);

  // A card's button (with its icon) and its hidden list box under the palette; a click on the
  // button runs onClick.
  struct CardObjects {
    engine::Handle<engine::GameObject> cardObject, itemObject, cardBoxObject;
    Vornak::IScrollView* scrollView() const;
  };
  static CardObjects makeCard(engine::GameObject* palette, const std::string& name, const std::string& icon,
                              int rank, const std::string& boxTemplate, std::function<void()> onClick);
  static void setCardLook(const CardObjects& card, bool active);
  // A cell of the template added as row `rank` of the list; null without a list or template.
  static engine::GameObject* addCell(Vornak::IScrollView* list, const std::string& cellTemplate, int rank);
  static void setDrawerLook(engine::GameObject* drawer, bool active);

  // Publishes the card icons ("Assembler/Cards/...", "dparts/icon/dpartCube") from the part icons.
  static void installCardIcons();
};

}  // namespace game
