// The ship design file (".ship"): one 2D block ship as compact JSON, "sw", "sh", "w", "h" (the
// ship rectangle), "blocks" ("0", "1", ... one block save record each) and "count".
// Reading checks the whole text first and keeps only sound records; writing goes through the
// grid's own block save records, so a design read and written again is byte-identical.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Pooler/ShipFiles/ShipFileResult.h"
#include "game/Pooler/ShipFiles/ShipFileText.h"
#include "game/Utils/IPoint.h"
#include "game/Utils/IRect.h"
#include "game/Utils/IUtils.h"
#include "game/WorldValues.h"

namespace game {

class BlocksEngine;

// One block record of a design, with the keys every reader takes itself.
struct ShipDesignRecord {
  int id = 0;
  IPoint coor;
  Json data;  // the whole record, for Block::onWorldModeLoad / BlockSaveRecord::load
};

class ShipDesign {
 public:
  static constexpr const char* kSuffix = ".ship";

  // The rectangle as stored: smallest occupied x and y, and the extent + 1. Unchecked here; the
  // thumbnail refuses a "w" or "h" outside 1-200.
  int sw = 0;
  int sh = 0;
  int w = 2;
  int h = 2;
  // Records by position in "blocks", at most "count" of them, each with a readable "id", "x"
  // and "y" and its cell inside the grid the design was read for. Ids are not checked against
  // the registry: placing decides what an unknown id means.
  std::vector<ShipDesignRecord> records;
  // Records that "count" names but that were missing, not objects, without "id", "x" or "y",
  // or outside the grid. Each load logs one line about them.
  int skippedRecords = 0;

  // ---- reading ----
  // mapSize: the grid the records must fit in (cells 0 .. mapSize - 1).
  static ShipFileResult<ShipDesign> parse(std::string_view text, IPoint mapSize = WorldValues::mapSize);
  static ShipFileResult<ShipDesign> readFile(const std::string& path, IPoint mapSize = WorldValues::mapSize);
  // folder + name + ".ship"; the name is cut to one file-name component.
  static ShipFileResult<ShipDesign> load(const std::string& folder, const std::string& name,
                                         IPoint mapSize = WorldValues::mapSize);

  // Places every record through BlockSaveRecord::load (an id no type holds is skipped there with
  // a log line); cells already holding a block are replaced. Returns the number placed. Callers
  // that replace a design parse first and clear their grid only once the parse succeeded.
  int placeInto(BlocksEngine& grid) const;

  // ---- writing ----
  // The ship rectangle of the grid's occupied (non-empty) cells, by the editor's four scans;
  // (0, 0, 1, 1) when the grid is empty, which writes "w" 2 and "h" 2.
  static IRect programShipArea(const BlocksEngine& grid);
  // Every occupied cell, x outer and y inner, as its block save record, and the rectangle.
  static ShipDesign fromGrid(const BlocksEngine& grid);
  // The file's JSON tree and text; members of "blocks" renamed "0" .. in record order.
  Json toJson() const;
  std::string toText() const;
  // Writes toText() to pathOf(folder, name) (folder made when missing, the old file
  // replaced whole). False, with a log line, on failure.
  bool save(const std::string& folder, const std::string& name) const;

  // folder + ShipFileText::fileName(name) + ".ship": the name stays one component of the folder.
  static std::string pathOf(const std::string& folder, const std::string& name);
};

}  // namespace game
