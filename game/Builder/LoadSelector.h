// LoadSelector: the saved-ship browser ("Canvas/load selector"). It lists the design files of
// the ships folder with their thumbnails, makes missing thumbnails one per frame, and loads the
// chosen design whole or as a ship fragment, or deletes it after asking.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/Builder/LoadDialog.h"
#include "game/Builder/LoadDrawer.h"

namespace game {

class Builder;

class LoadSelector : public LoadDialog<LoadDrawer> {
 public:
  // loadSelectorObject: "Canvas/load selector" (child 0 "Scroll View", 1 title with its text as
  // child 0, 2 confirm, 3 cancel, 4 delete), or null. Hides the panel and deletes the thumbnails
  // whose design is gone. isLoadPart: confirm loads a ship fragment instead of the whole design.
  LoadSelector(Builder& builder, engine::GameObject* loadSelectorObject);

  void onConfirmButtonClick() override;
  void onCancelButtonClick() override;

 protected:
  std::unique_ptr<LoadDrawer> makeDrawer(const std::string& file, Vornak::IScrollView* list,
                                         int rank) override;
  std::vector<std::string> listFiles() const override;

 private:
  Builder& builder_;
};

}  // namespace game
