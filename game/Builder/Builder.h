// Builder: the controller of the ship builder scene "Builder". It owns the block grid of the
// scene, the input mode, the selected block and the cover switch, shows the current assembly
// over the grid, saves and loads designs under the player's name and launches the design into
// the sea scene after its checks.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/IBuilderServices.h"
#include "game/Pooler/2D/ShipGridView.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IPoint.h"
#include "game/Utils/IRect.h"

namespace game {

class AssemblerLoader;
class BlocksEngine;
class BindSelector;
class BuilderMenu;
class BuilderPartsSelector;
class BuilderSetting;
class BlocksManager;
class CardManager;
class LoadSelector;
class RotateSelector;
class SVSelector;
class DpartsEngine;
class DpartsManager;

class Builder : public engine::Component, public IBuilderServices {
 public:
  static constexpr const char* curScenceName = "Builder";
  static constexpr const char* kLastShip = "Last Ship";
  static constexpr const char* kRemaindeCargoFile = "remaindeCargo.txt";
  // The editable area keeps this many cells clear of each grid edge.
  static constexpr int kAreaMargin = 7;

  // Input modes.
  static constexpr int MODE_PLACE = 0;
  static constexpr int MODE_VIEW = 1;
  static constexpr int MODE_DELETE = 3;
  static constexpr int MODE_BIND = 4;
  static constexpr int MODE_MOVE_PARTS = 5;

  static engine::Handle<Builder> instance;
  static int BUILDER_MODE;
  static bool IS_Can_Cover;  // placing over an occupied cell replaces it
  static bool IS_LOAD_LAST;  // reload the "Last Ship" design at start
  static bool isLoadParts;   // a ship fragment is shown
  static engine::Handle<engine::ui::Text> modeText;
  static engine::Handle<engine::ui::Text> coverText;
  // The interstitial advert bridge; asked only once a launch has passed every check.
  static std::function<void()> requestInterstitial;

  std::unique_ptr<BlocksEngine> grid;  // the scene's block grid, built in awake; goes last
  BlocksEngine* blocksEngine = nullptr;
  BlocksManager* blocksManager = nullptr;
  DpartsManager* dpartsManager = nullptr;
  std::unique_ptr<DpartsEngine> dpartsEngine;
  std::unique_ptr<CardManager> cardManager;
  std::unique_ptr<LoadSelector> loadSelector;  // the saved-ship browser
  std::unique_ptr<RotateSelector> rotateSelector;
  std::unique_ptr<BindSelector> bindSelector;
  std::unique_ptr<SVSelector> sVSelector;
  std::unique_ptr<BuilderMenu> builderMenu;
  std::unique_ptr<BuilderSetting> builderSetting;
  std::unique_ptr<BuilderPartsSelector> bpSelector;
  std::unique_ptr<AssemblerLoader> dpartsLoaderSelector;       // the assembly shown over the grid
  engine::Handle<Vornak::IChangeImageButton> dpartViewButton;  // "Canvas/bander/dpart-view"
  engine::Handle<engine::ui::InputField> inputField;           // "Canvas/InputField": the design name
  engine::Handle<engine::ui::Text> subNameText;                // "Canvas/InputField/Text"
  engine::Handle<engine::ui::Text> selectBlockText;
  engine::Handle<engine::GameObject> partsParentObject;  // "Parts Map"
  std::string subName;
  IRect shipRect;

  Builder();
  ~Builder() override;
  void awake() override;
  void update() override;
  void onDestroy() override;

  // ---- modes and selection ----
  static void changeMode(int mode);
  static void changeMode(int mode, const std::string& str);
  Block* getSelectBlock() const { return selectBlock_.lock().get(); }
  void setSelectBlock(Block* block);
  void onBlockCreate(Block& block, IPoint coor);
  void onBlockClick(Block& block, IPoint coor) {
    (void)coor;
    setSelectBlock(&block);
  }
  // Flips the cover switch and relabels it.
  void onCoverButtonClick();
  void refreshCoverText();

  // How the grid is drawn: the selected block lighter, the editable area's empty cells outlined.
  static ShipGridView::TypeLook gridLook();

  // ---- grid ----
  bool isCanCover() const override { return IS_Can_Cover; }
  void delBlock(BlocksEngine& grid, IPoint coor) override;
  void delBlock(IPoint coor);
  // Any occupied cell of rect (maximum corner exclusive) other than exceptPoint.
  bool isContainBlocks(const IRect& rect, IPoint exceptPoint) const;
  // Inside the editable area: margin <= x <= size.x - margin, the same for y.
  static bool isAtMap(IPoint coor, IPoint mapSize);
  bool isAtMap(IPoint coor) const;
  void clearMap();

  // ---- designs ----
  // The design name typed by the player as one file-name component of the ships folder: the
  // game's file-name rule (ISecretLoad::safeFileName), and a name the game writes itself
  // ("Last Ship", "upload.cache") takes a trailing "_".
  static std::string designName(const std::string& typed);
  // The name field's text (the field's own text; its label when the scene has no field).
  std::string nameFieldText() const;
  void setNameFieldText(const std::string& name);
  // The grid as a design written to folder + fileName + ".ship"; the design text, or empty
  // when it could not be written.
  std::string saveBlocks(const std::string& fileName);
  std::string saveBlocks(const std::string& folder, const std::string& fileName);
  // Replaces the grid with the stored design; false (grid untouched, the reason shown) when it
  // cannot be read.
  bool loadBlocks(const std::string& name);
  // Loads the design whole and takes its name; a design that cannot be read changes nothing.
  void loadBuilderMap(const std::string& name);
  // Save button: asks before replacing an existing design.
  void onSaveButtonClick();
  void onSaveConfigButtonClick();
  // The assembly shown over the grid. A missing file leaves the grid without parts; one that
  // cannot be read is reported and the parts shown stay (false).
  bool loadDparts(const std::string& dpartName);
  // The assembly load dialog's confirm: loadDparts under the "Loading" toast.
  void onLoadAssemblerMap(const std::string& dpartName);
  // Sets the parts-view button and shows or hides the parts (the main camera's parts layer).
  void setDpartViewOpen(bool isOpen);

  // The top bar's load, fragment and assembly buttons: each does nothing while a fragment is
  // shown; otherwise it lists the designs (or assemblies) its dialog offers into loadListing,
  // and opens the saved-ship browser on them, whole or as a fragment, or the assembly load
  // dialog. False when it did nothing.
  bool onLoadButtonClick();
  bool onPartsButtonClick();
  bool onDpartsButtonClick();
  std::vector<std::string> loadListing;  // names without folder and extension
  // The design files (or other files of the suffix) directly inside the folder, by name. Names
  // that would read another file (the file-name rule changes them) are left out with a log line.
  static std::vector<std::string> listDesignFiles(const std::string& folder,
                                                  const std::string& suffix = ShipDesign::kSuffix);

  // ---- ship fragment ----
  // Shows the stored design over the grid as a fragment that mode 5 drags by whole cells; its
  // blocks are not in the grid and take no stock. False (nothing shown) when the design cannot
  // be read or a fragment is already shown.
  bool loadParts(const std::string& name);
  // The fragment's offset in whole cells: the "Parts Map" position over the cell size.
  IPoint partsOffset() const;
  // Commits the fragment as shown into the grid at its offset, replacing what the cells hold;
  // cells off the editable area are left alone. Returns the number of blocks placed.
  int drawPartsToMap();
  // Ends the fragment (mode 1); the offset stays for the next one.
  void clearPartsMap();
  // The fragment's records as shown (one per cell, at their own cells).
  const std::vector<ShipDesignRecord>& partsRecords() const { return parts_; }

  // Menu button: takes the typed name as the design's name and slides the menu in.
  void onMenuButtonClick();

  // ---- launch ----
  void onRunButtonClick();
  int programWirelessCount() const;
  int checkHasNegativeCargoCounts() const;
  void saveRemaindeCargoCounts() const;

 private:
  void showPanels(bool rotate, bool bind, bool value);
  void toast(const std::string& key, int frames) const;
  void toastWithoutILang(const std::string& text, int frames) const;
  void copyLastAssembly() const;
  void drawParts(const std::string& name);
  // The files listed, or nullopt while a fragment is shown.
  std::optional<std::vector<std::string>> listLoadFiles(const std::string& folder, const std::string& suffix);
  bool openLoadSelector(bool isLoadPart);
  void showLoadFailure(const std::string& name, ShipFileStatus status) const;

  std::weak_ptr<Block> selectBlock_;
  std::vector<ShipDesignRecord> parts_;
};

}  // namespace game
