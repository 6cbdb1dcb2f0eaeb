// CardManager: the builder's palette: one card per category of the card table, each listing the
// placeable block types of its category in id order (in career mode only unlocked ones, and
// empty cards hidden with the rest moved up). It holds the block type to place and shows how
// many units of it the main station still holds.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Builder/Card.h"

namespace game {

class Block;
class BlocksManager;

class CardManager {
 public:
  // The palette of the running builder, or null.
  static CardManager* instance;
  // The block prototype to place.
  static const Block* selectBlockStatic;

  explicit CardManager(BlocksManager& blocksManager);
  ~CardManager();
  CardManager(const CardManager&) = delete;
  CardManager& operator=(const CardManager&) = delete;

  // Card rank becomes the active card; the others inactive.
  void setCardActivited(int rank);
  // Entry rank of the active card becomes the block to place; mode 0 with its name.
  void setDrawerActivited(int rank);
  void setDrawerActivited(Drawer& drawer, bool isNeedChangeMode);
  void onDrawerClick(int rank) { setDrawerActivited(rank); }
  Card* getCardByName(const std::string& name) const;
  Card* getCard(int rank) const;
  int getCardCount() const { return static_cast<int>(cardsArr_.size()); }
  const Block* getActivitedBlock() const;
  Drawer* getDrawerByBlockId(int id) const;
  // Makes the prototype the one to place (its entry when listed) and enters mode 0 with its name.
  void selectBlock(const Block& block);
  // The info line ("block inc"): the block selected on the grid, or the palette's choice when
  // none is.
  void showInformation(const Block* selected);
  // Stock label: "Count:<n>" ("Unlimit" for unlimited types), red at 0 or below, else green.
  void updatecargoCount();
  const std::string& cargoCountLabel() const { return cargoCountLabel_; }

  BlocksManager& blocksManager;
  engine::Handle<engine::ui::Text> cardName;              // "Canvas/card name"
  engine::Handle<engine::ui::Text> blockInformationText;  // "Canvas/block inc"
  engine::Handle<engine::ui::Text> cargoCountText;        // "Canvas/cargo count"

 private:
  void buildPalette();

  std::vector<std::unique_ptr<Card>> cardsArr_;
  std::vector<Drawer*> drawerArr_;  // by block id
  Card* activitedCard_ = nullptr;
  Drawer* activitedDrawer_ = nullptr;
  std::string cargoCountLabel_;
};

}  // namespace game
