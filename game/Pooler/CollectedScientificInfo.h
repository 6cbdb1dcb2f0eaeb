// A science sample held by a sample-collecting block: the area it came from, its depth
// layer and its science value. Saved inside the holder's block record ("a", "l").
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game {

struct CollectedScientificInfo {
  std::string name;  // the area's name
  float point = 0.0f;
  int layered = 0;

  CollectedScientificInfo() = default;
  CollectedScientificInfo(std::string areaName, float p, int layer)
      : name(std::move(areaName)), point(p), layered(layer) {}

  // A sample read from "a" and "l" of a record; its point is 0 (only the booking matters).
  static std::unique_ptr<CollectedScientificInfo> onLoad(const nlohmann::ordered_json& record);
  // Writes "a" and "l" into the open record.
  void onSave(nlohmann::ordered_json& writer) const;
};

}  // namespace game
