// The mod screen (scene "Mod"): the mods with descriptions as rows, the selected one's
// description and preview picture, its on/off switch, and a reload of every mod when the player
// leaves after a switch.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ModManager/ModConfig.h"
#include "game/ModManager/ModInfo.h"
#include "game/Utils/IGridScrollView.h"

namespace game {

struct ModCellInfo {
  std::shared_ptr<const ModInfo> modInfo;
  ModConfig modConfig;
};

// A row: the texts of the cell's children 0, 1 and 2 are its name, author and state.
class ModSenceCell : public Vornak::IGridScrollViewCellOf<ModCellInfo> {
 public:
  explicit ModSenceCell(Vornak::IGridScrollViewInfo info);

  engine::Handle<engine::ui::Text> nameText, authorText, activatedText;
  std::optional<ModCellInfo> modInfo;

  void fill(const ModCellInfo& item) override;
  void setActivatedText(bool on);
  ModCellInfo* getModCellInfo() { return modInfo ? &*modInfo : nullptr; }
};

class ModSence : public engine::Component {
 public:
  static constexpr const char* kRefusedText = "该版本不支持MOD，加Q群获取支持MOD的版本";
  static constexpr const char* kSignInText = "请先登录\nPlease log in first";
  static constexpr int kToastFrames = 100;

  engine::Handle<Vornak::IGridScrollView> modsScrollView;
  engine::Handle<engine::ui::Image> previewImage;
  engine::Handle<engine::ui::Text> infoText, describeText, offButtonText;
  engine::Handle<engine::ui::Button> offButton, moreButton, uploadButton;
  std::vector<ModCellInfo> modCellInfos;
  ModSenceCell* selectedModCell = nullptr;  // one of the list's cells, which live as long as it
  ModCellInfo* selectedModInfo = nullptr;   // the selected cell's own
  bool isChanged = false;

  void start() override;

  void onModListCellClick(Vornak::IGridScrollViewCell* cell);
  void onOffButtonClick();
  void onBackButtonClick();
  void onMoreButtonClick() {}
  // Signed in: packs the selected mod's folder into GetZipPath (replacing an archive there).
  void onUploadButtonClickAsync();

 private:
  void showOffButtonText();
};

}  // namespace game
