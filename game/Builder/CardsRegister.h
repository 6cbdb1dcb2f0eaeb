// CardsRegister: the process-wide table of the palette's twelve category cards. A block type
// belongs to the card whose name equals its palette card name; "null" means none.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CardInfo {
  std::string name;
  std::string imgRes;
  int rank = 0;
};

class CardsRegister {
 public:
  static CardsRegister& get();
  // The first card of that name, or null.
  const CardInfo* getCardInfoByName(std::string_view name) const;
  std::span<const CardInfo> cardInfos() const { return cardInfos_; }
  int cardCount() const { return static_cast<int>(cardInfos_.size()); }

 private:
  CardsRegister();
  void registerCards();
  std::vector<CardInfo> cardInfos_;
};

}  // namespace game
