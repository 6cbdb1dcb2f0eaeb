// A block type's crafting recipe: ingredient rows of block id and count, the product and
// the number of units one craft makes.
#pragma once
#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class Block;
class IBlockRegistry;

struct SyntInfo {
  std::vector<std::array<int, 2>> syntData;  // [row] = {block id, count}
  const Block* produeBlockStatic = nullptr;
  int produeNumber = 1;

  SyntInfo(const Block* product, std::vector<std::array<int, 2>> data, int number)
      : syntData(std::move(data)), produeBlockStatic(product), produeNumber(number) {}

  // One recipe whose ingredients are named; the ids are the registry's. Empty (logged) when
  // an ingredient is not registered, so no wrong recipe is offered.
  static std::vector<SyntInfo> single(const Block& product, const IBlockRegistry& registry,
                                      std::initializer_list<std::pair<std::string_view, int>> rows,
                                      int number);
};

}  // namespace game
