// A palette card and its entries.
#include "game/Builder/Card.h"

#include "game/Utils/Log/Log.h"

namespace game {

Card::Card(const CardInfo& info) : name(info.name), imgRes(info.imgRes), rank(info.rank) { setIndex(info.rank); }

Drawer* Card::addDrawer(const Block& block) {
  if (getDrawerCount() >= kMaxDrawers) {
    Log::input().warn("card \"" + name + "\" is full: a block type is left out of the palette");
    return nullptr;
  }
  drawers_.push_back(std::make_unique<Drawer>(*this, block, getDrawerCount()));
  return drawers_.back().get();
}

void Card::setIndex(int index) { index_ = index; }

Drawer* Card::getDrawer(int rank) const {
  return rank >= 0 && rank < getDrawerCount() ? drawers_[static_cast<size_t>(rank)].get() : nullptr;
}

Drawer* Card::setDrawerActivity(int rank, bool on) {
  Drawer* d = getDrawer(rank);
  if (d) d->setActivited(on);
  return d;
}

}  // namespace game
