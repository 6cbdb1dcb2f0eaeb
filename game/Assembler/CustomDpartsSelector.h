// CustomDpartsSelector: the custom-part palette (tab 2, "Canvas/custom dparts selector"): the
// assembly files under the data folder's "custom/", one card per sub-folder, which the player
// fills by saving selected parts (AssemblerAddCustomBox) and extends with new cards
// (AssemblerAddCustomCardBox, opened by the add-card button under the last card).
#pragma once
#include <string>

#include "game/Assembler/DpartFilePalette.h"

namespace game {

class CustomDpartsSelector : public DpartFilePalette {
 public:
  static CustomDpartsSelector* instance;

  explicit CustomDpartsSelector(DpartsEngine& container);
  ~CustomDpartsSelector() override;

  // False for a name a card has already, and (with a toast) when all 20 cards are taken;
  // otherwise the card is added below the last one, the add-card button moves down, the new
  // card is chosen and the save dialog lists it.
  bool registerNewCustomCard(const std::string& name, bool createFolders);
  void onAddCardClick();

  engine::Handle<engine::GameObject> addCardRectTrans;  // the add-card button

 protected:
  void onCardRegistered(GroupCard& card) override;
};

}  // namespace game
