// What the grid and the blocks ask of the block registry: prototypes by id and by name,
// and the career books the builder hooks touch.
#pragma once
#include <string_view>

namespace game {

class Block;

class IBlockRegistry {
 public:
  virtual ~IBlockRegistry() = default;
  // The prototype of the id (id 0 is air), or null.
  virtual Block* getBlockById(int id) const = 0;
  // The prototype of that name, or null ("null", unknown names, during registration).
  virtual Block* getBlockByName(std::string_view name) const = 0;
  virtual bool getIsUnlock(int /*blockId*/) const { return false; }
  virtual void addConsumeCargoCount(const Block& /*block*/, int /*count*/) {}
  // Number of the type among the sample-collecting types, -1 for others.
  virtual int getCollectedScientificId(int /*blockId*/) const { return -1; }
};

}  // namespace game
