// Crafting and cargo lines shared by the station panel at sea and the Stations screen: the
// crafting classes (one per palette category), the cargo lines of a store, and the recipe and
// delete steps on a StationStore.
#pragma once
#include <string>
#include <vector>

#include "game/Pooler/Career/StationInfo.h"

namespace game {

class Block;
class BlocksManager;
struct CardInfo;
struct SyntInfo;

struct BlockCellInfo {
  const Block* block = nullptr;
  int count = 0;
};

class SyntClass {
 public:
  const CardInfo* cardInfo = nullptr;
  std::vector<const Block*> blocks;
  std::string name;
  std::string iconSprite;  // the category's image path

  explicit SyntClass(const CardInfo& card);
  void addBlock(const Block& block) { blocks.push_back(&block); }
  // The first class of that name; null when none.
  static SyntClass* getSyntClassByName(std::vector<SyntClass>& classes, const std::string& name);
  // One class per palette category, each with the craftable blocks of its category (in career
  // mode only the unlocked ones).
  static std::vector<SyntClass> build(BlocksManager& registry, bool career);
};

namespace StationSynt {

constexpr int kSynt64 = 64;

// The Synt 1 button's text: the "menu" text of "Synt {0}" with the recipe's products.
std::string syntOneLabel(int products);

// The cargo lines of a store: (solid, liquid), ids upwards, counts of at least 1.
void cargoLines(const StationStore& store, const BlocksManager& registry, std::vector<BlockCellInfo>& soild,
                std::vector<BlockCellInfo>& liquild);
// Whether the store holds every ingredient row.
bool hasIngredients(const StationStore& store, const SyntInfo& recipe);
// One craft: true when the ingredients were there and the whole product fit.
bool syntOne(StationStore& store, const SyntInfo& recipe);
struct Synt64Result {
  int made = 0;
  bool lacked = false;  // stopped because an ingredient ran out
};
// Up to 64 cycles; a cycle whose product does not fit makes nothing but counts.
Synt64Result synt64(StationStore& store, const SyntInfo& recipe);
// Removes up to count units of a block id (not below 0); nothing for id 0.
void delBlock(StationStore& store, int blockId, int count);
// Takes the cost rows only when all are there, in one step; false (nothing taken) otherwise.
bool takeCost(StationStore& store, const CargoRows& rows);

}  // namespace StationSynt

}  // namespace game
