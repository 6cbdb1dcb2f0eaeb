// The builder scene's controller: set-up, modes, selection, designs and the launch.
#include "game/Builder/Builder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/Assembler/AssemblerLoader.h"
#include "game/Blocks/BlockSaveRecord.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Builder/BindSelector.h"
#include "game/Builder/BuilderMenu.h"
#include "game/Builder/BuilderPartsSelector.h"
#include "game/Builder/BuilderSetting.h"
#include "game/Builder/BuilderSprites.h"
#include "game/Builder/CardManager.h"
#include "game/Builder/LoadSelector.h"
#include "game/Builder/RotateSelector.h"
#include "game/Builder/SVSelector.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartTypes.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/Dparts/DpartsManager.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/2D/ShipGridView.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Pooler/ShipFiles/ShipFileText.h"
#include "game/Pooler/ShipFiles/ShipThumbnail.h"
#include "game/Utils/DFSGraph.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/IZoomBar.h"
#include "game/Utils/KestruneAndroidEnter.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

namespace {
// Runs the ship builder screen: it owns the editing grid, the selector panels and the parts
// engine, and moves designs between files and the grid. awake must run first, since it builds the
// grid and panels that the other methods test for. A design load reads the file, clears the grid
// and then places the records; a launch saves the grid, checks connection and stock, writes the
// hand-off files and changes scene last. Mode, cover switch and fragment flag are static, and
// callbacks that outlive a scene reach the live controller through instance.
LogInput& log() { return Log::input(); }

// A button of the scene runs the action on click; a missing button is left out.
void wire(const char* path, std::function<void()> action) {
  engine::GameObject* o = engine::Runtime::current().findObject(path);
  if (engine::ui::Button* button = o ? o->getComponent<engine::ui::Button>() : nullptr)
    button->onClick.addListener(std::move(action));
}

engine::Handle<engine::ui::Text> findText(const char* path) {
  if (engine::GameObject* o = engine::Runtime::current().findObject(path))
    return o->getComponent<engine::ui::Text>();
  return {};
}

// Names the game writes itself; a player's design must not replace them.
constexpr std::array<const char*, 2> kReservedNames{"Last Ship", "upload.cache"};

// The cell belongs to the selected block (any cell of a multi-cell one).
bool isPartOf(const Block& cell, const Block* selected) {
  if (!selected) return false;
  if (&cell == selected) return true;
  const auto* a = dynamic_cast<const LargeBlock*>(&cell);
  const auto* b = dynamic_cast<const LargeBlock*>(selected);
  // Cells of one multi-cell block share the same getOrgBlock, so this matches the whole block when
  // one of its cells is selected.
  return a && b && a->getOrgBlock() == b->getOrgBlock();
}

void followGrid(engine::GameObject* map) {
  ShipGridView* view = map ? map->getComponent<ShipGridView>() : nullptr;
  if (!view) return;
  // The grid is fetched through Builder::instance at each call instead of being captured, so the
  // view gets null, not a stale pointer, once onDestroy has cleared the handle.
  view->followGrid(
      [] {
        const Builder* builder = Builder::instance.get();
        return builder ? builder->blocksEngine : nullptr;
      },
      Builder::gridLook());
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values other than EOF, which a plain char can
           // hold for non-ASCII bytes; hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

engine::Handle<Builder> Builder::instance;
// These statics keep their values from one visit of the scene to the next; awake resets
// isLoadParts but not the mode or the cover switch.
int Builder::BUILDER_MODE = 0;
bool Builder::IS_Can_Cover = false;
bool Builder::IS_LOAD_LAST = false;
bool Builder::isLoadParts = false;
engine::Handle<engine::ui::Text> Builder::modeText;
engine::Handle<engine::ui::Text> Builder::coverText;
std::function<void()> Builder::requestInterstitial;

Builder::Builder() = default;
// Defaulted here, where the included panel classes are complete, because unique_ptr members need
// the full type to destroy it.
Builder::~Builder() = default;

void Builder::awake() {
  instance = this;
  BuilderSprites::install();
  World* world = World::instance.get();
  if (!world || !world->blocksManager) {
    // Returning here leaves the grid and panels unbuilt, the state that the null tests further
    // down handle.
    log().warn("the builder scene has no World before its Builder: nothing to edit");
    return;
  }
  blocksManager = world->blocksManager;
  dpartsManager = world->dpartsManager;
  // The registry outlives scenes: read the stock and unlocks as the sea, the stations screen and
  // research left them, or a launch would write an older stock back over theirs.
  blocksManager->loadStationInfos();
  blocksManager->loadUnlockData();
  // The scene's grid, built once, here: it asks this controller for the cover switch and the
  // builder's deletion.
  grid = std::make_unique<BlocksEngine>(
      BlocksEngineSetup{.mapSize = World::mapSize, .registry = blocksManager, .builder = this});
  blocksEngine = grid.get();
  dpartsEngine = std::make_unique<DpartsEngine>(World::dpartParentObject.get());
  // changeMode is static, so this callback holds no pointer to the builder; onDestroy still
  // removes it.
  World::builderChangeMode = [](int mode) { changeMode(mode); };
  Vornak::IZoomBar::hooks.builderIsLoadParts = [] { return isLoadParts; };

  modeText = findText("Canvas/mode");
  coverText = findText("Canvas/cover text");
  subNameText = findText("Canvas/InputField/Text");
  if (engine::GameObject* field = engine::Runtime::current().findObject("Canvas/InputField"))
    inputField = field->getComponent<engine::ui::InputField>();
  selectBlockText = findText("Canvas/select block text");
  partsParentObject = engine::Runtime::current().findObject("Parts Map");
  refreshCoverText();
  wire("Canvas/bander/save", [this] { onSaveButtonClick(); });
  wire("Canvas/bander/run", [this] { onRunButtonClick(); });
  wire("Canvas/btns gorup/del", [] { changeMode(MODE_DELETE); });
  wire("Canvas/btns gorup/bind", [] { changeMode(MODE_BIND); });
  wire("Canvas/btns gorup/cover", [this] { onCoverButtonClick(); });
  wire("Canvas/bander/menu", [this] { onMenuButtonClick(); });
  wire("Canvas/bander/load", [this] { onLoadButtonClick(); });
  wire("Canvas/bander/parts", [this] { onPartsButtonClick(); });
  wire("Canvas/bander/dparts", [this] { onDpartsButtonClick(); });
  // The listener reads the toggle's value at click time. setDpartViewOpen then writes that value
  // back to the button and switches the camera's layer, so other callers of it keep the button in
  // step too.
  if (engine::GameObject* view = engine::Runtime::current().findObject("Canvas/bander/dpart-view"))
    if ((dpartViewButton = view->getComponent<Vornak::IChangeImageButton>()))
      dpartViewButton->addListener(
          [this] { setDpartViewOpen(dpartViewButton ? dpartViewButton->value : true); });
  cardManager = std::make_unique<CardManager>(*blocksManager);
  engine::Runtime& rt = engine::Runtime::current();
  loadSelector = std::make_unique<LoadSelector>(*this, rt.findObject("Canvas/load selector"));
  // The scene's zoom bar zooms the grid's camera.
  if (engine::GameObject* bar = rt.findObject("Canvas/zoom bar"))
    if (auto* zoom = bar->getComponent<Vornak::IZoomBar>(); zoom && !zoom->camera2D)
      if (engine::GameObject* camera = rt.findObject("Main Camera"))
        zoom->camera2D = camera->getComponent<engine::Camera>();
  rotateSelector = std::make_unique<RotateSelector>(*this, rt.findObject("Canvas/rotate"));
  bindSelector = std::make_unique<BindSelector>(*this, rt.findObject("Canvas/bind"));
  sVSelector = std::make_unique<SVSelector>(*this, rt.findObject("Canvas/SV selector"));
  builderSetting = std::make_unique<BuilderSetting>(rt.findObject("Canvas/setting"));
  builderMenu = std::make_unique<BuilderMenu>(*this, rt.findObject("Canvas/menu"));
  bpSelector = std::make_unique<BuilderPartsSelector>(*this, rt.findObject("Canvas/Parts Move"));
  dpartsLoaderSelector = std::make_unique<AssemblerLoader>(rt.findObject("Canvas/dparts load selector"));
  followGrid(rt.findObject("2D Builder Map"));
  // Starts with nothing selected, which hides the rotate, bind and value panels. It has to follow
  // their creation, because showPanels skips a panel that is still null.
  setSelectBlock(nullptr);

  // The blocks come from the kLastShip file that a launch writes, while the name field gets
  // World::mapName, the name the player gave the design.
  if (IS_LOAD_LAST) {
    subName = World::mapName;
    setNameFieldText(subName);
    loadBlocks(kLastShip);
  }
  // Runs without IS_LOAD_LAST too, so the last launched assembly can appear beside an empty grid.
  // It also makes kLastShip the current World::dpartName.
  loadDparts(kLastShip);
  // The flag may still be set from an earlier builder scene; left set, it would make loadParts and
  // the load lists refuse.
  isLoadParts = false;
  World::activeCamera = 0;
  KestruneAndroidEnter::CallCloseInterstitialAD();
}

ShipGridView::TypeLook Builder::gridLook() {
  ShipGridView::TypeLook look;
  // Compares with the selection at the time of the call, so a look stored by the view stays right
  // when the selection changes.
  look.highlighted = [](const Block& b) {
    const Builder* builder = instance.get();
    return builder && isPartOf(b, builder->getSelectBlock());
  };
  // World::mapSize is also the size the grid is built with in awake, so the frame matches the
  // cells that a load accepts.
  look.framed = [](IPoint c) { return isAtMap(c, World::mapSize); };
  return look;
}

void Builder::update() {
  if (loadSelector) loadSelector->updata();
}

void Builder::onDestroy() {
  // Both hooks live outside this object, so they are dropped here or they would go on answering
  // for a builder that is gone.
  World::builderChangeMode = {};
  Vornak::IZoomBar::hooks.builderIsLoadParts = nullptr;
  // Clears the handle only if it still points here: a newer builder that has already registered
  // itself in awake stays registered.
  if (instance.get() == this) instance = {};
}

// ---- modes and selection ----------------------------------------------------------------

void Builder::changeMode(int mode) { changeMode(mode, ILang::get("mode" + std::to_string(mode))); }

void Builder::changeMode(int mode, const std::string& str) {
  // The mode takes effect even when the scene has no label to show it.
  BUILDER_MODE = mode;
  if (modeText) modeText->setText(ILang::get("mode") + ":" + str);
}

// Moves the selection to block, or clears it on null, and keeps highlight, name text, information
// card and panels in step. Selecting the same block again leaves its highlight on and refreshes
// the rest.
void Builder::setSelectBlock(Block* block) {
  // A block already marked m_isNeedDelete is on its way out and gets no further highlight call.
  if (Block* old = getSelectBlock(); old && old != block && !old->m_isNeedDelete)
    old->setBuilderModeHightLight(false);
  if (!block) {
    selectBlock_.reset();
    if (selectBlockText) selectBlockText->setText("");
    if (cardManager) cardManager->showInformation(nullptr);
    showPanels(false, false, false);
    return;
  }
  // The reference is looked up by the block's coor, so the block passed in must be the one lying
  // in blocksEngine at that cell.
  selectBlock_ = blocksEngine ? blocksEngine->getBlockRef(block->coor) : BlockPtr{};
  block->setBuilderModeHightLight(true);
  if (selectBlockText) selectBlockText->setText(ILang::get("current select") + ":" + block->getLangName());
  if (cardManager) cardManager->showInformation(block);
  // isCanSettingValue gives a number, and -1 is the one that hides the value panel; 0 still shows
  // it, which a plain truth test would get wrong.
  showPanels(block->isCanRotate(), block->isCanBind(), block->isCanSettingValue() != -1);
}

void Builder::showPanels(bool rotate, bool bind, bool value) {
  if (rotateSelector) rotateSelector->show(rotate);
  if (bindSelector) bindSelector->show(bind);
  if (sVSelector) sVSelector->show(value);
}

void Builder::onBlockCreate(Block& block, IPoint coor) {
  // Comes first because this hook can remove the block again. After it the reference must not be
  // used, which is why the cell is read anew below.
  block.onBuilderModeCreated();
  // The type's last value and binding; a multi-cell block that undid itself is gone by now.
  if (auto* solid = dynamic_cast<SolidBlock*>(blocksEngine ? blocksEngine->getBlock(coor) : nullptr)) {
    if (sVSelector) sVSelector->returnLastSettingValue(*solid);
    if (bindSelector) bindSelector->returnLastBindValue(*solid);
  }
  // Takes the highlight off but keeps the selection, so the panels go on working on the block
  // selected before.
  if (Block* selected = getSelectBlock()) selected->setBuilderModeHightLight(false);
  if (CardManager* cards = CardManager::instance) cards->updatecargoCount();
}

void Builder::onCoverButtonClick() {
  IS_Can_Cover = !IS_Can_Cover;
  refreshCoverText();
}

void Builder::refreshCoverText() {
  if (coverText) coverText->setText(ILang::get(IS_Can_Cover ? "can cover" : "can not cover"));
}

// ---- grid -------------------------------------------------------------------------------

void Builder::delBlock(BlocksEngine& grid, IPoint coor) {
  // Out-of-range and empty cells return at once, so clearMap and drawPartsToMap can sweep cells
  // without testing them first.
  if (grid.isOutRang(coor) || !grid.getBlock(coor)) return;
  // The qualified name runs the base class's deletion; without it this method would call itself
  // without end.
  IBuilderServices::delBlock(grid, coor);
  // The selection is dropped whichever block was deleted, so no panel goes on editing a removed
  // block. Deletions in another grid leave it alone.
  if (&grid == blocksEngine) setSelectBlock(nullptr);
  if (CardManager* cards = CardManager::instance) cards->updatecargoCount();
}

void Builder::delBlock(IPoint coor) {
  if (blocksEngine) delBlock(*blocksEngine, coor);
}

// True when a block lies in the rectangle, clipped to the grid, at a cell other than exceptPoint.
// The far edges are exclusive: x 3 with width 2 tests columns 3 and 4.
bool Builder::isContainBlocks(const IRect& rect, IPoint exceptPoint) const {
  if (!blocksEngine) return false;
  const IPoint size = blocksEngine->getMapSize();
  for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.with, size.x); ++x)
    for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.height, size.y); ++y)
      if (IPoint{x, y} != exceptPoint && blocksEngine->getBlock(x, y)) return true;
  return false;
}

// Both bounds are inclusive, so a cell at mapSize.x - kAreaMargin still counts as inside.
bool Builder::isAtMap(IPoint coor, IPoint mapSize) {
  return coor.x >= kAreaMargin && coor.x <= mapSize.x - kAreaMargin && coor.y >= kAreaMargin &&
         coor.y <= mapSize.y - kAreaMargin;
}

bool Builder::isAtMap(IPoint coor) const {
  return isAtMap(coor, blocksEngine ? blocksEngine->getMapSize() : World::mapSize);
}

void Builder::clearMap() {
  if (!blocksEngine) return;
  const IPoint size = blocksEngine->getMapSize();
  // Deleting one cell of a multi-cell block takes its other cells too; the sweep then finds those
  // empty and passes over them.
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) delBlock({x, y});
  // Follows the deletions, so that whatever they leave in the pool is cleared as well.
  blocksEngine->clearUnusedBlocksPool();
  setSelectBlock(nullptr);
}

// ---- designs ----------------------------------------------------------------------------

std::string Builder::designName(const std::string& typed) {
  // Cleaning comes before the reserved test, so a typed name that turns into a reserved one only
  // through the cleaning is caught too.
  const std::string name = ISecretLoad::safeFileName(typed);
  // A cleaned name of "last ship" matches "Last Ship" regardless of case and becomes "last ship_".
  for (const char* reserved : kReservedNames)
    if (equalsIgnoreCase(name, reserved)) return name + "_";
  return name;
}

std::string Builder::nameFieldText() const {
  if (const engine::ui::InputField* field = inputField.get()) return field->text();
  return subNameText ? subNameText->text() : std::string();
}

void Builder::setNameFieldText(const std::string& name) {
  // Filling the field from code must not look like typing, so its change listeners are not
  // notified.
  if (engine::ui::InputField* field = inputField.get())
    field->setTextWithoutNotify(name);
  else if (subNameText)
    subNameText->setText(name);
}

void Builder::onMenuButtonClick() {
  // The typed name is taken over before the menu opens, so code reading World::mapName sees it
  // even if the design was not saved.
  subName = World::mapName = designName(nameFieldText());
  if (builderMenu) builderMenu->show(true);
}

std::string Builder::saveBlocks(const std::string& fileName) {
  return saveBlocks(GamePath::shipsFolder, fileName);
}

// Returns the design's text, or an empty string when there is no grid or the write failed;
// onSaveConfigButtonClick reads empty as failure.
std::string Builder::saveBlocks(const std::string& folder, const std::string& fileName) {
  if (!blocksEngine) return {};
  ShipDesign design = ShipDesign::fromGrid(*blocksEngine);
  // Refreshed as a side effect of each save: onRunButtonClick takes the area for its connection
  // check from here, so it has to save first.
  shipRect = ShipDesign::programShipArea(*blocksEngine);
  if (!design.save(folder, fileName)) return {};
  return design.toText();
}

// Replaces the grid's contents with the named design. The file is read and checked before clearMap
// runs, so false means the grid is unchanged.
bool Builder::loadBlocks(const std::string& name) {
  if (!blocksEngine) return false;
  ShipFileResult<ShipDesign> design = ShipDesign::load(GamePath::shipsFolder, name);
  if (!design) {
    log().warn("design not loaded: " + design.message);
    showLoadFailure(name, design.status);
    return false;
  }
  clearMap();
  bool droppedLocked = false;
  for (const ShipDesignRecord& record : design.value->records) {
    // In career mode, records of locked types are left out. The flag gathers them into one toast
    // after the loop, however many there were.
    if (GameSetting::isCareer && !blocksManager->getIsUnlock(record.id)) {
      droppedLocked = true;
      continue;
    }
    Block* prototype = blocksManager->getBlockById(record.id);
    // Records with an unknown id, or outside the building margin, are passed over.
    if (!prototype || !isAtMap(record.coor)) continue;
    if (Block* placed = BlockSaveRecord::load(*blocksEngine, record.data)) {
      placed->openHeatMapMode(false);
      // Booked only for a block that was really placed, so records left out above use up no stock.
      blocksManager->addConsumeCargoCount(*placed, 1);
    }
  }
  // Has to wait for the last record: during the loop a multi-cell block may still have cells to
  // come and would look broken.
  LargeBlock::settleBrokenCells(*blocksEngine);
  if (droppedLocked) toast("Ununlocked blocks in the save have been automatically deleted", 100);
  if (CardManager* cards = CardManager::instance) cards->updatecargoCount();
  return true;
}

void Builder::loadBuilderMap(const std::string& name) {
  // Zero frames picks the untimed toast, which is why it is hidden explicitly when the load is
  // over.
  toast("Loading", 0);
  const bool loaded = loadBlocks(name);
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->hide();
  // A design that could not be read leaves the name too, so a save cannot write over it.
  if (!loaded) return;
  subName = World::mapName = name;
  setNameFieldText(name);
}

void Builder::showLoadFailure(const std::string& name, ShipFileStatus status) const {
  std::string why;
  // Unparsable text and a wrong layout are both reported as damage; a status not named here falls
  // to the general message.
  switch (status) {
    case ShipFileStatus::Missing: why = ILang::get("Design not found"); break;
    case ShipFileStatus::NotJson:
    case ShipFileStatus::BadLayout: why = ILang::get("Design is damaged"); break;
    default: why = ILang::get("Design could not be read"); break;
  }
  // The text is already translated and ends in a design name, so it must not be looked up as a
  // language key.
  toastWithoutILang(why + ": " + name, 100);
}

// Writes at once when the name is free. For a taken name the write waits for the player's answer,
// and without a question box nothing is saved.
void Builder::onSaveButtonClick() {
  subName = designName(nameFieldText());
  std::error_code ec;
  if (!std::filesystem::exists(ShipDesign::pathOf(GamePath::shipsFolder, subName), ec))
    return onSaveConfigButtonClick();
  if (Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get())
    return box->show(ILang::get("The save has already existed, is it covered?"),
                     [this] { onSaveConfigButtonClick(); }, {});
  log().warn("no question box to confirm replacing \"" + subName + "\": not saved");
}

void Builder::onSaveConfigButtonClick() {
  subName = World::mapName = designName(nameFieldText());
  toast("Saving", 0);
  // The returned text is what was written, so the thumbnail is made from it without reading the
  // file again.
  const std::string text = saveBlocks(subName);
  if (text.empty()) return toast("Save failed", 100);
  ShipThumbnail::createThumbnailFile(text, GamePath::builderThumbnailFolder, subName);
  toast("Saved", 100);
}

namespace {
// The files "*<suffix>" directly inside folder, by name.
std::vector<std::string> filesOf(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> files;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return files;
  // The error_code forms end the loop on a read error instead of throwing, and the files found so
  // far are still returned.
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    std::error_code fileEc;
    // extension() includes the leading dot, so suffix must have one too. The path is joined as
    // plain text, so folder must end in a separator.
    if (path.extension() == suffix && it->is_regular_file(fileEc))
      files.push_back(folder + path.filename().string());
  }
  // Directory iteration has no defined order; sorting keeps the list the same from one opening to
  // the next.
  std::sort(files.begin(), files.end());
  return files;
}
}  // namespace

std::vector<std::string> Builder::listDesignFiles(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> files;
  for (std::string& file : filesOf(folder, suffix)) {
    // A round trip: the file's stem goes back through pathOf, and the file is listed only if the
    // same path comes out. Otherwise picking it would open another path than the one shown.
    if (ShipFileText::pathOf(folder, std::filesystem::path(file).stem().string(), suffix) != file) {
      log().warn("left out of the list: " + file + " (its name reads as another file)");
      continue;
    }
    files.push_back(std::move(file));
  }
  return files;
}

std::optional<std::vector<std::string>> Builder::listLoadFiles(const std::string& folder,
                                                               const std::string& suffix) {
  // nullopt means refused because a fragment is in hand, while an empty vector means there is
  // nothing to list, so callers can tell the two apart.
  if (isLoadParts) return std::nullopt;
  loadListing.clear();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return std::vector<std::string>{};
  toast("Loading", 0);
  std::vector<std::string> files = listDesignFiles(folder, suffix);
  // Stems are added in the order of the returned paths, so one index fits both lists.
  for (const std::string& file : files) loadListing.push_back(std::filesystem::path(file).stem().string());
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->hide();
  return files;
}

bool Builder::openLoadSelector(bool isLoadPart) {
  std::optional<std::vector<std::string>> files = listLoadFiles(GamePath::shipsFolder, ShipDesign::kSuffix);
  if (!files) return false;
  if (loadSelector) {
    // Whole designs and fragments come from the same folder and list; this flag, set before the
    // selector shows, is what tells the two uses apart.
    loadSelector->isLoadPart = isLoadPart;
    loadSelector->setFile(*files);
    loadSelector->show();
  }
  return true;
}

bool Builder::onLoadButtonClick() { return openLoadSelector(false); }
bool Builder::onPartsButtonClick() { return openLoadSelector(true); }
bool Builder::onDpartsButtonClick() {
  std::optional<std::vector<std::string>> files = listLoadFiles(GamePath::dpartFolder, AssemblyFile::kSuffix);
  if (!files) return false;
  std::error_code ec;
  // With the folder missing, the selector is not opened, yet the call returns true: false is kept
  // for a refusal while a fragment is in hand.
  if (dpartsLoaderSelector && std::filesystem::is_directory(GamePath::dpartFolder, ec)) {
    dpartsLoaderSelector->isLoadPart = false;
    dpartsLoaderSelector->setFile(*files);
    dpartsLoaderSelector->show();
  }
  return true;
}

// ---- ship fragment ----------------------------------------------------------------------

bool Builder::loadParts(const std::string& name) {
  // parts_ holds one fragment at a time, so a second is refused until clearPartsMap resets the
  // flag.
  if (!blocksEngine || isLoadParts) return false;
  ShipFileResult<ShipDesign> design = ShipDesign::load(GamePath::shipsFolder, name);
  if (!design) {
    log().warn("fragment not loaded: " + design.message);
    showLoadFailure(name, design.status);
    return false;
  }
  // One record per cell, the last one of a cell winning as in a whole load.
  const IPoint size = blocksEngine->getMapSize();
  // Maps a cell to its index in parts_, row by row: on a grid 100 wide, cell (3, 2) is entry 203.
  // -1 means no record yet.
  std::vector<int> byCell(static_cast<size_t>(size.x * size.y), -1);
  parts_.clear();
  bool droppedLocked = false;
  for (const ShipDesignRecord& record : design.value->records) {
    if (GameSetting::isCareer && !blocksManager->getIsUnlock(record.id)) {
      droppedLocked = true;
      continue;
    }
    // The range test must precede the byCell lookup, which it keeps inside the array. The building
    // margin is not applied yet, because the fragment can still be moved; drawPartsToMap applies
    // it.
    if (!blocksManager->getBlockById(record.id) || blocksEngine->isOutRang(record.coor)) continue;
    int& slot = byCell[static_cast<size_t>(record.coor.y * size.x + record.coor.x)];
    if (slot < 0) {
      slot = static_cast<int>(parts_.size());
      parts_.push_back(record);
    } else {
      // Replacing in place keeps one entry per cell, so a repeated cell is neither drawn nor
      // stamped twice.
      parts_[static_cast<size_t>(slot)] = record;
    }
  }
  // Set only after the file was read, so a failed load leaves mode and flag as they were.
  isLoadParts = true;
  changeMode(MODE_MOVE_PARTS);
  if (bpSelector) bpSelector->show(true, name);
  drawParts(name);
  if (droppedLocked) toast("Ununlocked blocks in the save have been automatically deleted", 100);
  return true;
}

// Draws parts_ as a grid of its own under the parts object. Moving that object moves the whole
// picture, and partsOffset reads the landing place from the same object, so the two agree.
void Builder::drawParts(const std::string& name) {
  engine::GameObject* parent = partsParentObject.get();
  if (!parent) return;
  engine::GameObject* shown = engine::GameObject::create("fragment " + name, parent);
  // The new object takes its parent's layer, so a camera that shows the one by layer also shows
  // the other.
  shown->setLayer(parent->layer());
  ShipGridView* view = shown->addComponent<ShipGridView>();
  const IPoint size = blocksEngine->getMapSize();
  std::vector<ShipGridView::TypeCell> cells(static_cast<size_t>(size.x * size.y));
  // The look comes from the registered type and the record's saved data, so no block is created in
  // the editing grid for the preview. Cells without a record keep the default value.
  for (const ShipDesignRecord& record : parts_)
    if (const Block* type = blocksManager->getBlockById(record.id))
      cells[static_cast<size_t>(record.coor.y * size.x + record.coor.x)] =
          ShipGridView::savedAs(*type, record.data);
  ShipGridView::TypeLook look;
  look.alpha = 0.8f;  // the grid shows through where the fragment would land
  view->drawTypes(
      size, [&](IPoint c) { return cells[static_cast<size_t>(c.y * size.x + c.x)]; }, look);
  // Over the grid, which lies at the same depth.
  if (engine::GridLayer* layer = view->layer()) layer->setSortingOrder(1);
}

IPoint Builder::partsOffset() const {
  const engine::GameObject* parts = partsParentObject.get();
  if (!parts) return {};
  // Gives the offset in cells, still fractional: 2.4 rounds to 2 and 2.6 to 3, while the half-way
  // values 2.5 and 3.5 give 2 and 4.
  const glm::vec3 p = parts->transform()->localPosition() / BlocksEngine::kCellSize;
  // Half-way values go to the even cell.
  return {static_cast<int>(std::nearbyint(p.x)), static_cast<int>(std::nearbyint(p.y))};
}

// Stamps the fragment onto the grid at its present offset and returns how many blocks were placed.
// The fragment stays in hand, so it can be stamped again elsewhere until clearPartsMap ends it.
int Builder::drawPartsToMap() {
  if (!isLoadParts || !blocksEngine) return 0;
  const IPoint offset = partsOffset();
  // Holds pointers into parts_, so parts_ must not change before both loops below are done.
  std::vector<std::pair<IPoint, const ShipDesignRecord*>> landing;
  // A record at (5, 7) with offset (2, -1) lands on (7, 6). Cells outside the building margin are
  // cut off and the rest still lands.
  for (const ShipDesignRecord& record : parts_)
    if (const IPoint cell = record.coor + offset; isAtMap(cell)) landing.emplace_back(cell, &record);
  // Every landing cell is emptied before any is written: removing a multi-cell block takes all
  // its cells, which must not take fragment blocks written a moment before.
  for (const auto& [cell, record] : landing) delBlock(cell);
  int placed = 0;
  for (const auto& [cell, record] : landing) {
    // A copy, because the stored record must keep its own coordinates for the next stamp; the
    // landing cell is written into the copy.
    Block::JsonData data = record->data;
    data["x"] = cell.x;
    data["y"] = cell.y;
    Block* block = BlockSaveRecord::load(*blocksEngine, data);
    // A record that gives no block is neither counted in the result nor booked as used stock.
    if (!block) continue;
    block->openHeatMapMode(false);
    blocksManager->addConsumeCargoCount(*block, 1);
    ++placed;
  }
  LargeBlock::settleBrokenCells(*blocksEngine);
  if (CardManager* cards = CardManager::instance) cards->updatecargoCount();
  return placed;
}

// Ends fragment handling: the load lists open again and the mode returns to viewing. Blocks
// already stamped stay in the grid.
void Builder::clearPartsMap() {
  isLoadParts = false;
  changeMode(MODE_VIEW);
  parts_.clear();
  // Runs from the last child down, so the remaining indices stay valid whether destroy removes a
  // child at once or later.
  if (engine::GameObject* parent = partsParentObject.get())
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::destroy(parent->child(i));
}

// Shows the named assembly in place of the present one. A missing file counts as success and
// leaves no parts, while a damaged one returns false and keeps the parts shown.
bool Builder::loadDparts(const std::string& dpartName) {
  const std::string path = AssemblyFile::pathOf(GamePath::dpartFolder, dpartName);
  // Set before the file is checked, so a refusal leaves the refused name here; onLoadAssemblerMap
  // puts the former one back.
  World::dpartName = dpartName;
  std::error_code ec;
  const bool exists = std::filesystem::exists(path, ec);
  // Holds a failure until readFile replaces it; without a file the method returns before
  // file.value is used.
  ShipFileResult<AssemblyFile> file = ShipFileResult<AssemblyFile>::fail(ShipFileStatus::Missing, path);
  if (exists) {
    // Read and checked whole before the parts shown go.
    file = AssemblyFile::readFile(path);
    if (!file) {
      log().warn("assembly not shown: " + file.message);
      toastWithoutILang(ILang::get("Assembly is damaged") + ": " + dpartName, 100);
      return false;
    }
  }
  if (!dpartsEngine) return false;
  // The engine lets go of its parts before their objects are destroyed, so it is not left holding
  // parts whose objects are gone.
  dpartsEngine->removeAllDpart();
  engine::GameObject* parent = World::dpartParentObject.get();
  if (parent)
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::destroy(parent->child(i));
  if (!exists) {
    log().info(path + " is Not Exists");
    return true;
  }
  for (Dpart* part : file.value->createParts(parent, *dpartsEngine)) part->onBuilderModeCreate();
  // Centring works from the children, so it has to follow their creation.
  if (parent) IUtils::centerOnChildrens(parent);
  return true;
}

void Builder::onLoadAssemblerMap(const std::string& dpartName) {
  toast("Loading", 0);
  // A refused file leaves the parts shown, and the launch keeps the assembly they come from.
  const std::string shown = World::dpartName;
  if (!loadDparts(dpartName)) World::dpartName = shown;
  // A timed toast that says why the file was refused stays up.
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->hide();
}

void Builder::setDpartViewOpen(bool isOpen) {
  if (Vornak::IChangeImageButton* button = dpartViewButton.get()) button->setValue(isOpen);
  engine::GameObject* o = engine::Runtime::current().findObject("Main Camera");
  if (auto* camera = o ? o->getComponent<engine::Camera>() : nullptr) {
    // cullingMask has one bit per layer: layer 3 would be the value 8. Opening sets the parts bit
    // and closing clears it, and the other layers keep their state.
    constexpr uint32_t kPartsBit = 1u << DPART_LAYER;
    camera->cullingMask = isOpen ? camera->cullingMask | kPartsBit : camera->cullingMask & ~kPartsBit;
  }
}

// ---- launch -----------------------------------------------------------------------------

int Builder::programWirelessCount() const {
  if (!blocksEngine || !blocksManager) return 0;
  const Block* wireless = blocksManager->getBlockByName("wireless");
  // A registry without this type counts as zero, which makes onRunButtonClick refuse the launch.
  if (!wireless) return 0;
  const IPoint size = blocksEngine->getMapSize();
  int count = 0;
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (const Block* b = blocksEngine->getBlock(x, y); b && b->equalBlock(*wireless)) ++count;
  return count;
}

// Returns the lowest block id whose station stock is below zero, or -1 when there is none. Outside
// career mode stock sets no limit, so the answer is -1 at once.
int Builder::checkHasNegativeCargoCounts() const {
  if (!GameSetting::isCareer || !blocksManager) return -1;
  for (int id = 0; id < blocksManager->getIdStack(); ++id)
    if (const Block* b = blocksManager->getBlockById(id);
        b && blocksManager->getMainStationCargoCount(*b) < 0)
      return id;
  return -1;
}

void Builder::saveRemaindeCargoCounts() const {
  if (!GameSetting::isCareer || !blocksManager) return;
  const std::vector<int>& stock = blocksManager->getRemaindeCargoCounts();
  Json json = Json::object();
  // The list is stored as an object keyed by index, with its length beside it: stock {5, 0}
  // becomes "count" 2, "0" 5 and "1" 0.
  json["count"] = static_cast<int>(stock.size());
  for (size_t i = 0; i < stock.size(); ++i) json[std::to_string(i)] = stock[i];
  IUtils::write2txt(GamePath::cacheFolder + kRemaindeCargoFile, IUtils::toJsonText(json));
}

void Builder::copyLastAssembly() const {
  const std::string last = AssemblyFile::pathOf(GamePath::dpartFolder, kLastShip);
  // The source is read whole before the target is written, so this also works when
  // World::dpartName is kLastShip and both are the same file, as after awake.
  const std::optional<std::string> text =
      IUtils::readFromTxt(AssemblyFile::pathOf(GamePath::dpartFolder, World::dpartName));
  if (text) {
    IUtils::write2txt(last, *text);
    return;
  }
  // An older hand-off assembly belongs to another design: the sea shows its default instead.
  std::error_code ec;
  // Removing a file that does not exist is no error, and with the error code a failed removal does
  // not throw.
  std::filesystem::remove(last, ec);
  toast("Assembly not found, the default one is used", 100);
}

// The wireless test comes before anything is written. The design is then saved ahead of the other
// two checks, because the save sets shipRect; stock and assembly are handed over only once both
// checks pass.
void Builder::onRunButtonClick() {
  if (!blocksEngine) return;
  if (programWirelessCount() <= 0) return toast("Please place at least one wirless", 100);
  toast("Loading", 0);
  const std::string text = saveBlocks(kLastShip);
  ShipThumbnail::createThumbnailFile(text, GamePath::builderThumbnailFolder, kLastShip);
  DFSGraph graph;
  const IRect rect = shipRect;
  // A non-null cell counts as occupied, and the search stays within the ship's area from the save.
  if (!graph.startWith([this](int x, int y) { return blocksEngine->getBlock(x, y) != nullptr; }, rect))
    return toast("Please connect all the blocks.", 100);
  // Block id 0 is a valid finding, so the result is compared with -1 and not tested for being
  // non-zero.
  if (const int id = checkHasNegativeCargoCounts(); id != -1) {
    const Block* b = blocksManager->getBlockById(id);
    return toastWithoutILang(ILang::get("Inadequate blocks") + "(" +
                                 (b ? b->getLangName() : std::to_string(id)) + ")" +
                                 ILang::get(", Unable to build."),
                             100);
  }
  // The remaining stock is handed over in memory here and, in career mode, also through the cache
  // file written next, both from the same counts.
  Pooler::mainStationRemaindeCargoCounts = blocksManager->getRemaindeCargoCounts();
  saveRemaindeCargoCounts();
  copyLastAssembly();
  Pooler::IS_Form_StationCenter = false;
  // The hook may be unset, and calling an empty std::function would throw.
  if (requestInterstitial) requestInterstitial();
  // Comes last, since the next scene needs the saved design, the stock and the assembly to be in
  // place already.
  engine::SceneManager::get().loadScene(Pooler::curScenceName);
}

// Above 0 frames the toast is timed; at 0 it gets no duration, so the caller hides it or follows
// it with another. Without a toast object the key goes to the log.
void Builder::toast(const std::string& key, int frames) const {
  Vornak::IToast* t = Vornak::IToast::instance.get();
  if (!t) return log().info("toast: " + key);
  frames > 0 ? t->show(key, frames) : t->show(key);
}

void Builder::toastWithoutILang(const std::string& text, int frames) const {
  Vornak::IToast* t = Vornak::IToast::instance.get();
  if (!t) return log().info("toast: " + text);
  t->showWithoutILang(text, frames);
}

}  // namespace game
