// Reading and writing ship design files.
#include "game/Pooler/ShipFiles/ShipDesign.h"

#include <algorithm>

#include "game/Blocks/BlockSaveRecord.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// Why one record cannot be read; empty when it can.
std::string recordFault(Json& record, IPoint mapSize, ShipDesignRecord& out) {
  // The checks run before anything is written, so a faulty record leaves both `record` and `out`
  // as they were.
  if (!record.is_object()) return "not an object";
  std::optional<int> id = ShipFileText::intMember(record, "id");
  std::optional<int> x = ShipFileText::intMember(record, "x");
  std::optional<int> y = ShipFileText::intMember(record, "y");
  if (!id || !x || !y) return "no readable \"id\", \"x\" or \"y\"";
  // The upper bound is exclusive: in a grid 50 cells wide, x may be 0 to 49.
  if (*x < 0 || *y < 0 || *x >= mapSize.x || *y >= mapSize.y)
    return "cell " + IPoint(*x, *y).toString() + " is outside the grid";
  out.id = *id;
  out.coor = IPoint(*x, *y);
  // Moves the record out of the parsed tree instead of copying it, so this comes after the members
  // have been read, and the tree's entry must not be used again.
  out.data = std::move(record);
  return {};
}

}  // namespace

// Faults come in two grades. Text that is no JSON object, or lacks "blocks" or a usable "count",
// fails the whole read; a bad single record is skipped and counted, and the rest of the design
// still loads.
ShipFileResult<ShipDesign> ShipDesign::parse(std::string_view text, IPoint mapSize) {
  using Result = ShipFileResult<ShipDesign>;
  ShipFileResult<Json> json = ShipFileText::parseObject(text, "ship design", FileLimits::design);
  if (!json) return Result::fail(json.status, json.message);
  Json& root = *json.value;
  auto blocks = root.find("blocks");
  if (blocks == root.end() || !blocks->is_object())
    return Result::fail(ShipFileStatus::BadLayout, "ship design: no \"blocks\" object");
  std::optional<int> count = ShipFileText::intMember(root, "count");
  if (!count || *count < 0)
    return Result::fail(ShipFileStatus::BadLayout, "ship design: no readable \"count\"");

  ShipDesign design;
  // A missing or unreadable member becomes 0 here, not the class default of 2 for w and h. Such a
  // design still loads, but ShipThumbnail::colours refuses a width or height of 0.
  design.sw = ShipFileText::intMember(root, "sw").value_or(0);
  design.sh = ShipFileText::intMember(root, "sh").value_or(0);
  design.w = ShipFileText::intMember(root, "w").value_or(0);
  design.h = ShipFileText::intMember(root, "h").value_or(0);
  const int stored = static_cast<int>(blocks->size());
  // With "count" 5 and 3 stored records, 3 are read. With "count" 2 and 3 stored, the third is
  // ignored and does not count as skipped.
  const int n = std::min(*count, stored);
  design.records.reserve(n);
  std::string firstFault;
  int i = 0;
  // Records are taken by position; their key names are not looked at.
  for (auto it = blocks->begin(); i < n; ++it, ++i) {
    ShipDesignRecord record;
    std::string fault = recordFault(*it, mapSize, record);
    if (fault.empty()) {
      design.records.push_back(std::move(record));
    } else {
      if (firstFault.empty()) firstFault = "record " + std::to_string(i) + ": " + fault;
      ++design.skippedRecords;
    }
  }
  if (*count > stored) {
    design.skippedRecords += *count - stored;
    Log::input().warn("ship design: \"count\" is " + std::to_string(*count) + " but " +
                      std::to_string(stored) + " records are stored; reading those");
  }
  // Takes the records that were never stored back out of the total, since the warning above covers
  // them: "count" 5, 3 stored and 1 of them faulty gives skippedRecords 3, but this line reports
  // 1.
  if (!firstFault.empty())
    Log::input().warn("ship design: " + std::to_string(design.skippedRecords - std::max(0, *count - stored)) +
                      " block records skipped, first " + firstFault);
  return Result::ok(std::move(design));
}

ShipFileResult<ShipDesign> ShipDesign::readFile(const std::string& path, IPoint mapSize) {
  return ShipFileText::readFile<ShipDesign>(path,
                                            [&](std::string_view text) { return parse(text, mapSize); });
}

ShipFileResult<ShipDesign> ShipDesign::load(const std::string& folder, const std::string& name,
                                            IPoint mapSize) {
  return readFile(pathOf(folder, name), mapSize);
}

// Adds to whatever the grid already holds, as nothing is cleared here. settleBrokenCells runs once
// after the last record, when all the design's blocks that could be loaded are in place.
int ShipDesign::placeInto(BlocksEngine& grid) const {
  int placed = 0;
  for (const ShipDesignRecord& record : records)
    placed += BlockSaveRecord::load(grid, record.data) != nullptr;
  LargeBlock::settleBrokenCells(grid);
  return placed;
}

IRect ShipDesign::programShipArea(const BlocksEngine& grid) {
  // The editor's scans: the smallest x and y over the whole grid, the largest ones stop short of
  // column 0 and row 0 (so they see only cells with x >= 1 and y >= 1). Without such a cell the
  // rectangle is (0, 0, 1, 1).
  const IPoint size = grid.getMapSize();
  // The minima start past the last cell and the maxima before the first, so the first block found
  // replaces them. A maxX still at -1 after the scan means that no cell with x >= 1 and y >= 1 is
  // occupied.
  int minX = size.x, minY = size.y, maxX = -1, maxY = -1;
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) {
      if (!grid.getBlock(x, y)) continue;
      minX = std::min(minX, x);
      minY = std::min(minY, y);
      if (x >= 1 && y >= 1) {
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
    }
  if (maxX < 0) return IRect(0, 0, 1, 1);
  // Width and height are differences, not cell counts: columns 3 to 7 give 4, and fromGrid adds
  // the 1 that makes it 5 columns.
  return IRect(minX, minY, maxX - minX, maxY - minY);
}

ShipDesign ShipDesign::fromGrid(const BlocksEngine& grid) {
  ShipDesign design;
  const IRect rect = programShipArea(grid);
  design.sw = rect.x;
  design.sh = rect.y;
  design.w = rect.with + 1;
  design.h = rect.height + 1;
  const IPoint size = grid.getMapSize();
  // This scan order fixes the record order, and with it the number each block gets as its name in
  // the file.
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (Block* block = grid.getBlock(x, y))
        design.records.push_back(
            {.id = block->getId(), .coor = IPoint(x, y), .data = BlockSaveRecord::write(*block)});
  return design;
}

// Names and "count" both come from `records`, so they agree even after a load that skipped some:
// if the second of three was dropped, the other two are written as "0" and "1" with "count" 2.
Json ShipDesign::toJson() const {
  Json writer = Json::object();
  IUtils::keyValue2Writer(writer, "sw", sw);
  IUtils::keyValue2Writer(writer, "sh", sh);
  IUtils::keyValue2Writer(writer, "w", w);
  IUtils::keyValue2Writer(writer, "h", h);
  writer["blocks"] = IUtils::numberedObject(records.size(), [&](size_t i) { return records[i].data; });
  IUtils::keyValue2Writer(writer, "count", static_cast<int>(records.size()));
  return writer;
}

std::string ShipDesign::toText() const { return IUtils::toJsonText(toJson()); }

bool ShipDesign::save(const std::string& folder, const std::string& name) const {
  return IUtils::write2txt(pathOf(folder, name), toText());
}

std::string ShipDesign::pathOf(const std::string& folder, const std::string& name) {
  return ShipFileText::pathOf(folder, name, kSuffix);
}

}  // namespace game
