// Card and Drawer: one category card of the builder's palette and its entries, one entry per
// placeable block type in id order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/Builder/CardsRegister.h"

namespace game {

class Block;
class Card;

class Drawer {
 public:
  Drawer(Card& card, const Block& block, int rank) : card_(&card), block_(&block), rank_(rank) {}
  void setActivited(bool on) { activited_ = on; }
  bool isActivited() const { return activited_; }
  Card& getCard() const { return *card_; }
  const Block& getBlock() const { return *block_; }
  int getRank() const { return rank_; }

 private:
  Card* card_;
  const Block* block_;
  int rank_;
  bool activited_ = false;
};

class Card {
 public:
  static constexpr int kMaxDrawers = 50;

  explicit Card(const CardInfo& info);
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  // Null once the card holds kMaxDrawers entries (logged).
  Drawer* addDrawer(const Block& block);
  // The card button's place in the column of cards.
  void setIndex(int index);
  void setActivited(bool on) { activited_ = on; }
  // The entry rank, highlighted or not; null outside the card.
  Drawer* setDrawerActivity(int rank, bool on);
  void setEnable(bool on) { enabled_ = on; }

  bool isActivited() const { return activited_; }
  bool isEnabled() const { return enabled_; }
  int getDrawerCount() const { return static_cast<int>(drawers_.size()); }
  Drawer* getDrawer(int rank) const;
  const std::string& getCardName() const { return name; }
  int getRank() const { return rank; }
  int getIndex() const { return index_; }
  glm::vec2 getAnchoredPosition() const { return {-25.0f, -51.3f - static_cast<float>(index_) * 35.0f}; }

  std::string name;
  std::string imgRes;
  int rank = 0;

 private:
  std::vector<std::unique_ptr<Drawer>> drawers_;
  int index_ = 0;
  bool activited_ = false;
  bool enabled_ = true;
};

}  // namespace game
