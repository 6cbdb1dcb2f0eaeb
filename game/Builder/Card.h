// Card and Drawer: one category card of the builder's palette and its entries, one entry per
// placeable block type in id order. With a "block selector" object each card shows a button
// ("Prefabs/Builder/card") and a scrolling box of entries ("Prefabs/Builder/lab card scroll
// View", cells "Prefabs/Builder/drawer"); without one they are data only.
#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/Builder/CardsRegister.h"

namespace game {

class Block;
class Card;

namespace Vornak {
class IScrollView;
}

class Drawer {
 public:
  static constexpr float kCellHeight = 43.0f;

  // Builds the entry's cell in the card's box when the card has one; a click runs onClick.
  Drawer(Card& card, const Block& block, int rank, const std::function<void(Drawer&)>& onClick);
  ~Drawer();
  Drawer(const Drawer&) = delete;
  Drawer& operator=(const Drawer&) = delete;

  void setActivited(bool on);
  bool isActivited() const { return activited_; }
  Card& getCard() const { return *card_; }
  const Block& getBlock() const { return *block_; }
  int getRank() const { return rank_; }
  engine::GameObject* getDrawerObject() const { return drawerObject_.get(); }
  // Sets an image from a sprite resource.
  static void changeImageRes(engine::GameObject* object, const std::string& path);

 private:
  Card* card_;
  const Block* block_;
  int rank_;
  bool activited_ = false;
  engine::Handle<engine::GameObject> drawerObject_;
};

class Card {
 public:
  static constexpr int kMaxDrawers = 50;

  // selector: the "block selector" object the card's button and box go under, or null.
  // onClick: what a click on the card's button does (with the card's rank).
  Card(const CardInfo& info, engine::GameObject* selector = nullptr, std::function<void(int)> onClick = {});
  ~Card();
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  // Null once the card holds kMaxDrawers entries (logged).
  Drawer* addDrawer(const Block& block, const std::function<void(Drawer&)>& onClick = {});
  // The card button's place in the column of cards.
  void setIndex(int index);
  // Active: the selected picture and its box shown; inactive: the other picture, box hidden.
  void setActivited(bool on);
  // The entry rank, highlighted or not; null outside the card.
  Drawer* setDrawerActivity(int rank, bool on);
  // A disabled card hides its button and its box.
  void setEnable(bool on);

  bool isActivited() const { return activited_; }
  bool isEnabled() const { return enabled_; }
  int getDrawerCount() const { return static_cast<int>(drawers_.size()); }
  Drawer* getDrawer(int rank) const;
  const std::string& getCardName() const { return name; }
  int getRank() const { return rank; }
  int getIndex() const { return index_; }
  glm::vec2 getAnchoredPosition() const { return {-25.0f, -51.3f - static_cast<float>(index_) * 35.0f}; }
  engine::GameObject* getCardObject() const { return cardObject_.get(); }
  engine::GameObject* getCardBoxObject() const { return cardBoxObject_.get(); }
  Vornak::IScrollView* getScrollView() const;

  std::string name;
  std::string imgRes;
  int rank = 0;

 private:
  void refreshObjects();

  std::vector<std::unique_ptr<Drawer>> drawers_;
  int index_ = 0;
  bool activited_ = false;
  bool enabled_ = true;
  engine::Handle<engine::GameObject> cardObject_;
  engine::Handle<engine::GameObject> cardBoxObject_;
};

}  // namespace game
