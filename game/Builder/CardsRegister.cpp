// The palette's card table, in rank order.
#include "game/Builder/CardsRegister.h"

namespace game {

// Builds the card table once, on the first call to get, and answers lookups from it. Nothing
// public changes the vector after the constructor has filled it, so pointers from
// getCardInfoByName stay valid until static destruction.
CardsRegister& CardsRegister::get() {
  static CardsRegister instance;
  return instance;
}

CardsRegister::CardsRegister() { registerCards(); }

void CardsRegister::registerCards() {
  static constexpr struct {
    const char* name;
    const char* imgRes;
  } kCards[] = {
      {.name = "structure", .imgRes = "Blocks/steel"},
      {.name = "material", .imgRes = "Blocks/water"},
      {.name = "machine", .imgRes = "Builder/Cards/machine"},
      {.name = "industry", .imgRes = "Builder/Cards/industry"},
      {.name = "engine", .imgRes = "Builder/Cards/engine"},
      {.name = "power", .imgRes = "Builder/Cards/power"},
      {.name = "signal", .imgRes = "Builder/Cards/electron"},
      {.name = "sensor", .imgRes = "Builder/Cards/sensor"},
      {.name = "logical", .imgRes = "Builder/Cards/logical"},
      {.name = "nuclear", .imgRes = "Builder/Cards/nuclear"},
      {.name = "weapon", .imgRes = "Builder/Cards/weapon"},
      {.name = "other", .imgRes = "Builder/Cards/other"},
  };
  cardInfos_.clear();
  // The rank is the vector's size before the push, so it equals the index: "structure" gets 0,
  // "material" 1 and "other" 11. Moving a row in the table renumbers the cards after it.
  for (const auto& c : kCards) cardInfos_.push_back({c.name, c.imgRes, static_cast<int>(cardInfos_.size())});
}

const CardInfo* CardsRegister::getCardInfoByName(std::string_view name) const {
  // The match is exact and case-sensitive; "null" equals no row and so ends at nullptr.
  for (const CardInfo& c : cardInfos_)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace game
