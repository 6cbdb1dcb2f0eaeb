// DpartCardManager: the assembler's catalogue palette ("Canvas/dparts selector"). Six category
// cards list the catalogue's templates by their card name, in catalogue order; a drawer click
// chooses the template the next press in the 3D view places, and shows its description in
// "Canvas/block inc". Parts without an icon (never mod parts) get one rendered with the pre-shot
// camera at start, written under the data folder.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Assembler/DpartCard.h"
#include "game/Dparts/Dpart.h"

namespace game {

class DpartsEngine;
class DpartsManager;

class DpartCardManager {
 public:
  static constexpr int kIconWidth = 500, kIconHeight = 400;
  // The catalogue template chosen for placing; none at start and after each placement.
  static DpartRef selectDPartStatic;
  // Where generated icons go: the data folder's "Resources/Dparts/Icon/" + name + ".png".
  static std::string iconPath(const std::string& dpartName);

  DpartCardManager(DpartsManager& dpartsManager, DpartsEngine& dpartsEngine);
  ~DpartCardManager();
  DpartCardManager(const DpartCardManager&) = delete;
  DpartCardManager& operator=(const DpartCardManager&) = delete;

  // Makes a card in the next slot; refused (null, logged) past 20.
  DpartCard* registerCard(const std::string& name, const std::string& imgRes, int rank);
  DpartCard* getCardByName(const std::string& name) const;
  DpartCard* getCard(int rank) const;
  // That card active (list shown, title = its name), the others not; the chosen part stays.
  void setCardActivited(int rank);
  // The active card's drawer rank becomes the chosen one and its template the one to place.
  void setDrawerActivited(int rank);
  // setDrawerActivited, and a placing under way is taken back (no part, no undo step left).
  void onDrawerClick(Dpart* part, int rank);
  // Renders, saves and shows the icon of every non-mod part that has none; the number made.
  int createMissingIcons();

  DpartsManager* dpartsManager;
  DpartsEngine* dpartsEngine;
  int cardCount = 0;
  std::vector<std::unique_ptr<DpartCard>> cardsArr;  // registered cards, by rank
  engine::Handle<engine::GameObject> cardName, dpartSelector;
  engine::Handle<engine::ui::Text> cardText, blockInformationText;
  DpartCard* activitedCard = nullptr;
  DpartDrawer* activitedDrawer = nullptr;

 private:
  bool createIcon(DpartDrawer& drawer);
};

}  // namespace game
