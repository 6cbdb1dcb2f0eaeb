// DpartParent: the component on a part model's root that ties the model back to its Dpart and
// lists the model's DpartChild meshes. In the Assembler it also turns the handle selection into
// the part's selecting flag and runs the part's per-frame selection hooks.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Dparts/Dpart.h"

namespace game {

class DpartChild;

class DpartParent : public engine::Component {
 public:
  bool isMirrorCanNegativeScale = true;  // set on the template: which mirror rule applies
  // Set on the template, or filled at init with the model's active DpartChild components.
  std::optional<std::vector<engine::Handle<DpartChild>>> childrens;

  void init(Dpart* dpart);
  Dpart* getDpart() const { return dpart_.get(); }
  int getChildrensCount() const { return childrens ? static_cast<int>(childrens->size()) : 0; }
  DpartChild* getChild(int index) const;
  // Runs the action on every entry that still exists, in order.
  void changeDpartChindrens(const std::function<void(DpartChild&)>& action) const;

  // Assembler: the part is selected exactly while its root object is in the handle selection.
  void OnSelectionChanged();

  void start() override;
  void update() override;
  void lateUpdate() override;

 private:
  DpartRef dpart_;
};

}  // namespace game
