// AssemblerLoaderDrawer: one assembly file in the assembly load dialog: a row of the list (the
// saved-ship browser's row template) with the file's name and thumbnail, highlighted when
// chosen. The thumbnail comes from the assembler thumbnail folder; an assembly without one gets
// it rendered when its turn comes (createThumbnailImage).
#pragma once
#include <memory>
#include <string>

#include "game/Builder/LoadDialog.h"

namespace game {

class AssemblerLoader;

class AssemblerLoaderDrawer : public LoadDrawerBase {
 public:
  // folder: the assembly file's path. Without a scroll view the drawer is data only.
  AssemblerLoaderDrawer(AssemblerLoader& loadSelector, std::string folder, Vornak::IScrollView* iScrollView,
                        int rank);

 protected:
  std::string thumbnailPath() const override;
  // The file pictured as one group under "PreShotParent" (AssemblerUtils).
  std::shared_ptr<engine::Texture2D> makeThumbnail() override;
};

}  // namespace game
