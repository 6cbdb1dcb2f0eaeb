// SciArea: a science spot of the career sea, a small region with a fixed science value and one
// collected flag per science id (bit 0), without depth layers. A spot with randomNameSuffix gets
// a new suffix each time the sea is loaded, so it starts uncollected every time. Only spots
// something was collected at (or loaded for) are saved. Its record is read one frame after it
// starts; a submarine that starts inside enters it on the first frame.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/Pooler/3D/AreaDetectorActive.h"
#include "game/Pooler/Career/ScienceAreas.h"

namespace game {

class SciArea : public AreaDetectorActive, public IScienceSpot {
 public:
  float baseSicPoint = 10.0f;
  bool randomNameSuffix = false;
  std::string suffix;
  std::vector<int> collectedScientificLayered;  // saved as "csData"
  bool collected = false;

  std::string GetName() const override;
  std::string GetLangName() const override;
  float getBaseSicPoint() const override { return baseSicPoint; }
  // Callers pass layer 0: spots have no layers.
  void addCollectedScientificLayered(int csId, int layered) override;
  void decCollectedScientificLayered(int csId, int layered);
  bool getIsCollectedScientific(int csId) const override;

  void onSave(nlohmann::ordered_json& writer) const;
  void onLoad(const nlohmann::ordered_json& json);

  void OnEnterArea() override;
  void OnExitArea() override;

  // No first inside test: a submarine that starts inside enters on the first frame.
  void start() override;

 private:
  engine::Routine loadNextFrame();
};

}  // namespace game
