// Area: a named region of the career sea with a science value and an ore mix. While the
// submarine is inside it, it is the current area: its depth layer (0-13) scales the science a
// sample yields, and drills and the mineral detector draw on its ores. It remembers, per science
// id, the layers at which science was collected (bit L of collectedScientificLayered[csId]).
//
// Layers by depth d (game metres):  d < 5 → 0;  otherwise min(13, int(d / 700) + 1).
//   depth        4.99   5     699    700    8400
//   layer        0      1     1      2      13
//   science      (scientific + 1) x (layer + 1)^2 x 0.5:  x0.5  x2  x2  x4.5  x98
#pragma once
#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"
#include "game/Pooler/Career/ScienceAreas.h"
#include "game/Pooler/Career/SmallArea.h"

namespace game {

class Area : public SmallArea, public IScienceArea {
 public:
  static constexpr int kMaxLayered = 13;

  float scientific = 0.0f;
  int stayLayered = 0;
  float layeredScientific = 0.0f;
  std::vector<int> collectedScientificLayered;  // one per science id; saved as "csData"
  int last_stayLayered = 0;
  bool isInside = false;
  engine::ui::UiEvent<Area*> onEnter, onExit;

  static int layeredOf(float deep);
  static float layeredScientificOf(float scientific, int layered);

  void UpdateLayered();
  void onLayeredChanged();

  bool getIsCollectedScientific(int layered, int csId) const;
  void addCollectedScientificLayered(int layered, int csId);
  void decCollectedScientificLayered(int layered, int csId);
  void decCollectedScientificLayered(int csId);

  std::string getLangName() const override;
  std::string getLayeredName() const override;
  void OnEnterArea();
  void OnExitArea();

  void onSave(nlohmann::ordered_json& writer) const override;
  void onLoad(const nlohmann::ordered_json& json) override;

  void start() override;
  // The submarine's crossing, tested every frame once it exists.
  void update() override;

  // ---- what the science panel asks (at the current layer) ----
  std::string getAreaName() const override { return name(); }
  float getLayeredScientific() const override { return layeredScientific; }
  int getStayLayered() const override { return stayLayered; }
  bool getIsCollectedScientific(int csId) const override;
  void addCollectedScientificLayered(int csId) override;
};

// Copies the saved ints into `into`, element by element up to the shorter length.
void loadCsData(const nlohmann::ordered_json& json, std::vector<int>& into);

}  // namespace game
