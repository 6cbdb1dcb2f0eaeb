// The assembler scene's controller: set-up, the top bar, assembly files and the stored values.
#include "game/Assembler/Assembler.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/Assembler/AssemblerAddCustomBox.h"
#include "game/Assembler/AssemblerHierarchy.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Assembler/AssemblerLoader.h"
#include "game/Assembler/AssemblerMenu.h"
#include "game/Assembler/AssemblerPCInput.h"
#include "game/Assembler/AssemblerPlaceMode.h"
#include "game/Assembler/AssemblerRuntimeBander.h"
#include "game/Assembler/AssemblerSenceSelector.h"
#include "game/Assembler/AssemblerSetting.h"
#include "game/Assembler/Attribute/AttributeSelector.h"
#include "game/Assembler/Attribute/AttributeTransform.h"
#include "game/Assembler/Attribute/DpartAttribute.h"
#include "game/Assembler/CustomDpartsSelector.h"
#include "game/Assembler/DpartCardManager.h"
#include "game/Assembler/GroupDpartsSelector.h"
#include "game/Assembler/IRT.h"
#include "game/Assembler/ObjImport/ImportStringDict.h"
#include "game/Builder/Builder.h"
#include "game/Dparts/AssemblerBridge.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartRecord.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Utils/ISwitchImageTextButton.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

namespace {

// Runs the parts assembler scene from set-up to shutdown. awake() finds the scene's objects by
// path, wires the buttons and builds the panels around one DpartsEngine; start() may then reopen
// the last design, and update() passes per-frame work to the panels. A full load ends in
// replaceDparts(), which empties the scene and rebuilds it from an AssemblyFile, while loadParts()
// adds to what is there. Saving goes the other way, from the engine's parts through assemblyFile()
// to JSON text. The static members and the static hooks of AssemblerInput and AssemblerPCInput are
// shared with other classes, so onDestroy() has to take the hooks back.
LogInput& log() { return Log::input(); }

engine::GameObject* find(const char* path) { return engine::Runtime::current().findObject(path); }

// An absent object and an absent component both end in an empty handle, so callers test get()
// before use and a scene without that widget still works.
template <class T>
engine::Handle<T> findComponent(const char* path) {
  engine::GameObject* o = find(path);
  return o ? engine::Handle<T>(o->getComponent<T>()) : engine::Handle<T>();
}

// A button of the scene runs the action on click; a missing button is left out.
void wire(engine::GameObject* o, std::function<void()> action) {
  if (engine::ui::Button* button = o ? o->getComponent<engine::ui::Button>() : nullptr)
    button->onClick.addListener(std::move(action));
}

// The handle comes back even when the action is empty, and it is empty itself when the path has no
// such button. Code that reads a switch later therefore needs a fallback, as
// onHierarchyButtonClick() has.
engine::Handle<Vornak::IChangeImageButton> imageButton(const char* path, std::function<void()> action) {
  engine::Handle<Vornak::IChangeImageButton> button = findComponent<Vornak::IChangeImageButton>(path);
  if (Vornak::IChangeImageButton* b = button.get(); b && action) b->addListener(std::move(action));
  return button;
}

using Clock = std::chrono::steady_clock;
// Uses the steady clock, so a change of the system time during a load cannot make a duration
// negative.
double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Rounds to two decimals for the timing log, for example 12.346 becomes "12.35". snprintf is
// bounded by the buffer, so a huge value is cut short and does not overrun it.
std::string fixed2(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

}  // namespace

engine::Handle<Assembler> Assembler::instance;
// These flags and modes are static so that they exist apart from any Assembler object: a value set
// before the scene is made is still there when awake() and start() read it.
bool Assembler::IS_LOAD_LAST = false;
bool Assembler::IS_FORM_POOLER = false;
int Assembler::ASSEMBLER_PLACE_MODE = 0;
int Assembler::ASSEMBLER_GROUP_MODE = 0;
bool Assembler::IS_UnitSnapping = false;
engine::Handle<engine::Camera> Assembler::preShotCamera;
engine::Handle<engine::GameObject> Assembler::preShotParent;
engine::Handle<engine::ui::Text> Assembler::modeText;
float Assembler::massOffset = 0.0f;
float Assembler::scaleRatio = 1.0f;

Assembler::Assembler() = default;
Assembler::~Assembler() = default;

// The order matters here: the engine and the toolkit bridge come first, then the palettes and
// panels that take them, then the calls that set a first state through those panels.
void Assembler::awake() {
  instance = this;
  World* world = World::instance.get();
  // Leaving here keeps dpartsEngine and the panels null while the component itself lives on. That
  // is why start(), update() and the file methods test their pointers first.
  if (!world || !world->dpartsManager) {
    log().warn("the assembler scene has no World before its Assembler: nothing to edit");
    return;
  }
  dpartsManager = world->dpartsManager;
  // Must exist before the palettes below, which are constructed from a dereferenced dpartsEngine.
  dpartsEngine = std::make_unique<DpartsEngine>(World::dpartParentObject.get());

  wire(find("Canvas/bander/save"), [this] { onSaveButtonClick(); });
  wire(find("Canvas/bander/load"), [this] { onLoadButtonClick(); });
  wire(find("Canvas/bander/parts"), [this] { onPartsButtonClick(); });
  wire(find("Canvas/bander/run"), [this] { onRunButtonClick(); });
  wire(find("Canvas/bander/menu"), [this] { onMenuButtonClick(); });
  changeTextButton = imageButton("Canvas/bander/change", [this] { onChangeTextButtonClick(); });
  hierarchyButton = imageButton("Canvas/bander/showHierarchy", [this] { onHierarchyButtonClick(); });
  weightCenterButton = imageButton("Canvas/bander/showWeightCenter", [this] { onWeightCenterButtonClick(); });
  // The flag starts from the switch's own value, so the markers agree with the button before
  // anyone clicks it.
  if (const Vornak::IChangeImageButton* b = weightCenterButton.get()) IS_Show_WeighCenter = b->value;
  // The position of the child decides its job: children 0, 1 and 2 open the palette with the same
  // number as the GROUP_MODE constants, and child 3 opens the add dialog. Reordering the tabs in
  // the scene changes what they do; children past the fourth stay unwired.
  if (engine::GameObject* tabs = find("Canvas/dparts selector bottom"))
    for (int i = 0; i < tabs->childCount() && i < 4; ++i)
      wire(tabs->child(i), [this, i] { i < 3 ? onPaletteTabClick(i) : onAddButtonClick(); });

  modeText = findComponent<engine::ui::Text>("Canvas/mode");
  dpart3DCamera = findComponent<engine::Camera>("Main Camera");
  shotCamera = findComponent<engine::Camera>("ShotCamera");
  preShotCamera = findComponent<engine::Camera>("PreShotCamera");
  preShotParent = find("PreShotParent");
  inputField = findComponent<engine::ui::InputField>("Canvas/InputField");
  dpartNameText = findComponent<engine::ui::Text>("Canvas/InputField/Text");
  if (!dpartPlane) dpartPlane = find("Work Plane");
  // The toolkit's bridge comes before every panel: they and the parts' hooks use its selection.
  irt = std::make_unique<IRT>(dpart3DCamera.get());
  // An unfinished placement is cancelled before the toolkit forgets its objects, and both happen
  // while the parts still exist, since removeAllDparts() fires this event ahead of the removal.
  onAllDpartsRemoving.addListener([] {
    AssemblerInput::cancelPlacing();
    IRT::forgetAll();
  });

  // The palettes choose what a press in the 3D view places; a placement clears the choice.
  dpartCardManager = std::make_unique<DpartCardManager>(*dpartsManager, *dpartsEngine);
  // The catalogue keeps its own choice, while the groups and custom palettes share
  // DpartFilePalette::selectDpart. With no choice made the result is null.
  AssemblerInput::chosenTemplate = [](int groupMode) -> Dpart* {
    if (groupMode == GROUP_MODE_CATALOGUE) return DpartCardManager::selectDPartStatic.get();
    return DpartFilePalette::selectDpart.get();
  };
  // This hook and the ones below capture nothing and look up the current instance when they run,
  // so none of them holds a pointer to this Assembler.
  AssemblerInput::clearChosen = [] { clearPaletteChoice(); };

  dpartAttribute = std::make_unique<DpartAttribute>(
      find("Canvas/dparts attribute"), find("Canvas/selector small arrow"), find("Canvas/align panel"));
  AssemblerInput::onPlaced = [] {
    if (DpartAttribute::instance) DpartAttribute::instance->show(true);
  };
  AssemblerPCInput::onEscape = [] {
    if (AttributeSelector::instance) AttributeSelector::instance->cancelSelect(true);
  };
  AssemblerPCInput::onDelete = [] {
    if (AttributeSelector::instance) AttributeSelector::instance->onDeleteButtonClick();
  };

  assemblerMenu = std::make_unique<AssemblerMenu>(*this, find("Canvas/menu"));
  assemblerSetting = std::make_unique<AssemblerSetting>(find("Canvas/setting"));
  assemblerAddCustomBox = std::make_unique<AssemblerAddCustomBox>(*this, find("Canvas/Add custom box"));
  assemblerAddCustomCardBox = std::make_unique<AssemblerAddCustomCardBox>(find("Canvas/Add custom card box"));
  loadSelector = std::make_unique<AssemblerLoader>(find("Canvas/dparts load selector"));
  assemblerRuntimeBander = std::make_unique<AssemblerRuntimeBander>(dpartsEngine.get());
  assemblerPlaceMode = std::make_unique<AssemblerPlaceMode>(find("Canvas/PlaceModeBtn"));
  groupDpartsSelector = std::make_unique<GroupDpartsSelector>(*dpartsEngine);
  customDpartsSelector = std::make_unique<CustomDpartsSelector>(*dpartsEngine);
  assemblerSenceSelector = std::make_unique<AssemblerSenceSelector>(*this, find("Canvas/Sence Selector"));

  // The two thumbnail cameras start disabled; code that takes a picture is handed the camera
  // explicitly, as createThumbnailFile() does.
  for (const engine::Handle<engine::Camera>& shot : {shotCamera, preShotCamera})
    if (engine::Camera* c = shot.get()) c->setEnabled(false);
  // One forward renderer: GameSetting::renderMode 2 asks for nothing more.
  engine::Time::setTimeScale(1.0f);
  World::activeCamera = 0;
  Pooler::run().HeatMap_Mode = 0;
  setPlaneOffset(0.0f);
  // Comes last because it shows or hides the group and custom palettes, which must already exist.
  // The tab is a static value, so the one used on an earlier visit opens again.
  onPaletteTabClick(ASSEMBLER_GROUP_MODE);
}

void Assembler::start() {
  if (Vornak::IChangeImageButton* b = changeTextButton.get()) b->setValue(GameSetting::isAssemblerShowText);
  if (!dpartsEngine || !IS_LOAD_LAST) return;
  // The field takes the design's own name, not "Last Ship". loadDparts() leaves the name alone, so
  // a later save goes to the design's file and not to the hand-off file.
  setNameFieldText(World::dpartName);
  loadDparts(kLastShip);
}

void Assembler::update() {
  if (loadSelector) loadSelector->updata();
  if (groupDpartsSelector) groupDpartsSelector->updata();
  if (customDpartsSelector) customDpartsSelector->updata();
  if (assemblerRuntimeBander) assemblerRuntimeBander->initRTHandle();
  // Copied each frame, so code that changes the static flag need not know whether the toolkit
  // exists yet.
  if (IRT::Tools) IRT::Tools->unitSnapping = IS_UnitSnapping;
}

void Assembler::onDestroy() {
  // If a newer Assembler has already taken over instance, the hooks belong to it, and clearing
  // them here would cut off its input.
  if (instance.get() != this) return;
  instance = {};
  AssemblerInput::onPlaced = {};
  AssemblerInput::chosenTemplate = {};
  AssemblerInput::clearChosen = {};
  clearPaletteChoice();
  AssemblerPCInput::onEscape = {};
  AssemblerPCInput::onDelete = {};
}

// ---- files -------------------------------------------------------------------------------

AssemblyFile Assembler::assemblyFile() const {
  if (!dpartsEngine) return {};
  return AssemblyFile::fromParts(*dpartsEngine, planeOffset, massOffset, scaleRatio);
}

// The count is taken from the same file object that is turned into JSON, so dpartsCount matches
// the records in the returned value.
Json Assembler::serializeDpart() {
  AssemblyFile file = assemblyFile();
  dpartsCount = static_cast<int>(file.dparts.size());
  return file.toJson();
}

std::string Assembler::saveDpart(const std::string& fileName) {
  return saveDpart(GamePath::dpartFolder, fileName);
}

// The empty string is the failure signal, which onSaveButtonClick() tests; on success the caller
// gets exactly the text that was written.
std::string Assembler::saveDpart(const std::string& folder, const std::string& fileName) {
  const std::string text = IUtils::toJsonText(serializeDpart());
  if (!IUtils::write2txt(AssemblyFile::pathOf(folder, fileName), text)) {
    log().warn("assembly not written: " + AssemblyFile::pathOf(folder, fileName));
    return {};
  }
  return text;
}

bool Assembler::createThumbnailFile(const std::string& filename, const std::string& saveFolder) {
  return AssemblyThumbnail::createThumbnailFile(World::dpartParentObject.get(), shotCamera.get(), saveFolder,
                                                filename);
}

void Assembler::removeAllDparts() {
  onAllDpartsRemoving.invoke();
  if (dpartsEngine) dpartsEngine->removeAllDpart();
}

// Three outcomes: a missing file empties the scene and counts as success, an unreadable or damaged
// one returns false with the scene untouched, and a good one replaces the parts. A caller that
// must tell "empty" from "loaded" cannot use the result for that.
bool Assembler::loadDparts(const std::string& dpartName) {
  const auto t0 = Clock::now();
  const std::string path = AssemblyFile::pathOf(GamePath::dpartFolder, dpartName);
  // With an error code, exists() reports trouble through its result and does not throw.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // Nothing to open ("Last Ship" before any hand-off): an empty scene, no message.
    clearPaletteChoice();
    setPlaneOffset(0.0f);
    removeAllDparts();
    return true;
  }
  // The whole file is read and checked before anything of the scene goes.
  ShipFileResult<AssemblyFile> file = AssemblyFile::readFile(path);
  if (!file) {
    log().warn("assembly not loaded: " + file.message);
    const char* why =
        file.status == ShipFileStatus::Unreadable ? "Assembly could not be read" : "Assembly is damaged";
    // The message is translated first and the file name appended after it, so the finished text
    // must skip the toast's own translation.
    if (Vornak::IToast* t = Vornak::IToast::instance.get())
      t->showWithoutILang(ILang::get(why) + ": " + dpartName, 100);
    return false;
  }
  replaceDparts(*file.value, dpartName, t0);
  return true;
}

// The file is already in memory, so the clock starts here and the logged parse time is close to
// zero.
void Assembler::loadAssembly(const AssemblyFile& file, const std::string& name) {
  replaceDparts(file, name, std::chrono::steady_clock::now());
}

void Assembler::replaceDparts(const AssemblyFile& file, const std::string& name,
                              std::chrono::steady_clock::time_point t0) {
  // Taken before anything else, so the time for clearing the old scene is not counted as parsing.
  const double parse = msSince(t0);
  clearPaletteChoice();
  setPlaneOffset(0.0f);
  // The old parts go before the new values and meshes come in, so the listeners still see the old
  // scene when they let go of it.
  removeAllDparts();
  if (!dpartsEngine) return;
  setPlaneOffset(file.plane);
  setMassOffset(file.mass);
  setScaleRatio(file.scaleRatio);
  const auto tMesh = Clock::now();
  // The file's meshes are registered before the loop, because imported parts are created in it and
  // need their mesh data by then.
  ImportStringDict::deserializeMeshDict(file.importMeshDict);
  const double meshDict = msSince(tMesh);

  const auto tLoop = Clock::now();
  double meshAssign = 0.0, initDpart = 0.0;
  int meshCalls = 0, initCalls = 0;
  {
    DpartRecord::LoadScope scope;  // one load: uids taken by live parts are renewed
    engine::GameObject* parent = dpartsEngine->getDpartParentObject();
    for (size_t i = 0; i < file.dparts.size(); ++i) {
      const auto tRecord = Clock::now();
      // A refused record gives null and is skipped, so one bad part does not stop the rest. The
      // index passed on is the position in the file: if record 1 of 0 to 2 is refused, the last
      // part is still created with index 2.
      Dpart* part =
          DpartRecord::createDpartFromRecord(file.dparts[i], static_cast<int>(i), parent, *dpartsEngine);
      const bool imported = part && part->getId() == IMPORT_DPART_ID;
      // Only imported parts are timed, and the figure covers the whole creation of the record, not
      // just its mesh. The comma keeps the sum and the call count under the same condition.
      if (imported) meshAssign += msSince(tRecord), ++meshCalls;
      if (!part) continue;  // logged where it was refused
      const auto tInit = Clock::now();
      part->onBuilderModeCreate();
      if (imported) initDpart += msSince(tInit), ++initCalls;
    }
  }
  log().debug("loadDparts '" + name + "' timings: parse=" + fixed2(parse) +
              "ms, deserializeMesh=" + fixed2(meshDict) + "ms, constructLoop=" + fixed2(msSince(tLoop)) +
              "ms, total=" + fixed2(msSince(t0)) + "ms; meshAssign=" + fixed2(meshAssign) + "ms (" +
              std::to_string(meshCalls) + " calls), initDpart=" + fixed2(initDpart) + "ms (" +
              std::to_string(initCalls) + " calls)");
}

void Assembler::onLoadAssemblerMap(const std::string& dpartName) {
  toast("Loading", 0);
  // The stored name and the field change only after a successful load, so a refused file leaves
  // the current design under its old name.
  if (loadDparts(dpartName)) {
    World::dpartName = dpartName;
    setNameFieldText(dpartName);
  }
  // A timed toast that says why the file was refused stays up.
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->hide();
}

// Unlike loadDparts(), this keeps the existing parts and treats a missing file as an error,
// because merging nothing is not a useful result. The returned list is empty on failure.
std::vector<Dpart*> Assembler::loadParts(const std::string& dpartName) {
  std::vector<Dpart*> parts;
  if (!dpartsEngine) return parts;
  clearPaletteChoice();
  ShipFileResult<AssemblyFile> file = AssemblyFile::load(GamePath::dpartFolder, dpartName);
  if (!file) {
    log().warn("assembly not merged: " + file.message);
    if (Vornak::IToast* t = Vornak::IToast::instance.get())
      t->showWithoutILang(
          ILang::get(file.status == ShipFileStatus::Missing ? "Assembly not found" : "Assembly is damaged") +
              ": " + dpartName,
          100);
    return parts;
  }
  parts = file.value->createParts(dpartsEngine->getDpartParentObject(), *dpartsEngine);
  std::vector<engine::Handle<engine::GameObject>> objects;
  for (Dpart* part : parts) {
    part->onBuilderModeCreate();
    objects.emplace_back(part->getDpartObject());
  }
  // The selection is replaced by the merged parts, so they can be moved as one group straight
  // away.
  if (DpartSelection* selection = DpartSelection::current()) selection->setObjects(std::move(objects));
  return parts;
}

// ---- stored values -----------------------------------------------------------------------

void Assembler::setPlaneOffset(float y) {
  planeOffset = y;
  if (engine::GameObject* plane = dpartPlane.get()) plane->transform()->setLocalPosition({0.0f, y, 0.0f});
  // The drag plane is given as normal and distance, hence the minus sign: with y = 2 the distance
  // is -2, and a point at height 2 gives 2 - 2 = 0, which lies on the plane. The visible plane and
  // this one must move together, or parts would be dragged at another height than the one shown.
  AssemblerInput::dragPlane = {{0.0f, 1.0f, 0.0f}, -y};
}

void Assembler::setMassOffset(float y) { massOffset = y; }

void Assembler::setScaleRatio(float ratio) {
  // Out-of-range values from a file or a panel are pulled to the nearest limit: 5 becomes 3 and
  // 0.2 becomes 1. The text is refreshed afterwards, so it can show the clamped ratio.
  scaleRatio = std::clamp(ratio, kMinScaleRatio, kMaxScaleRatio);
  if (AttributeTransform::instance) AttributeTransform::instance->UpdateScaleRatioText();
}

void Assembler::changePlaceMode(int mode) {
  // The mode number is part of the text key, so mode 1 looks up "assmode1"; a new mode needs an
  // entry in the language table.
  changePlaceMode(mode, ILang::get("assmode" + std::to_string(mode)));
}

void Assembler::changePlaceMode(int mode, const std::string& str) {
  ASSEMBLER_PLACE_MODE = mode;
  if (engine::ui::Text* t = modeText.get()) t->setText(str);
}

// ---- top bar -----------------------------------------------------------------------------

std::string Assembler::typedName() const {
  const engine::ui::InputField* field = inputField.get();
  // The input field wins, the plain text is the fallback, and with neither the name is empty;
  // designName() then turns the result into a usable file name.
  return Builder::designName(field ? field->text() : dpartNameText ? dpartNameText->text() : std::string());
}

// Tries the widgets in the same order as typedName(), so a name set here is the one read back.
// Setting it without notification keeps the field's change listeners from taking it for typing.
void Assembler::setNameFieldText(const std::string& name) {
  if (engine::ui::InputField* field = inputField.get())
    field->setTextWithoutNotify(name);
  else if (engine::ui::Text* text = dpartNameText.get())
    text->setText(name);
}

void Assembler::onSaveButtonClick() {
  const std::string name = typedName();
  World::dpartName = name;
  toast("Saving", 0);
  if (saveDpart(name).empty()) return toast("Save failed", 100);
  createThumbnailFile(name, GamePath::assemblerThumbnailFolder);
  toast("Saved", 100);
}

bool Assembler::openLoader(bool isLoadPart) {
  std::error_code ec;
  if (!std::filesystem::is_directory(GamePath::dpartFolder, ec)) return false;
  toast("Loading", 0);
  if (AssemblerLoader* loader = loadSelector.get()) {
    // Set before the dialog is shown, because the one dialog serves both loading and merging and
    // this flag tells them apart.
    loader->isLoadPart = isLoadPart;
    loader->setFile(AssemblerLoader::listAssemblyFiles());
    loader->show();
  }
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->hide();
  return true;
}

bool Assembler::onLoadButtonClick() { return openLoader(false); }
bool Assembler::onPartsButtonClick() { return openLoader(true); }

void Assembler::onRunButtonClick() {
  if (!assemblerSenceSelector) return;
  // A design entered from the sea has more than one place to go, so the selector asks; otherwise
  // Run goes directly to the builder.
  if (IS_FORM_POOLER)
    assemblerSenceSelector->show(true);
  else
    assemblerSenceSelector->onBuilderButtonClick();
}

void Assembler::onMenuButtonClick() {
  if (assemblerMenu) assemblerMenu->show(true);
}

void Assembler::onChangeTextButtonClick() {
  const Vornak::IChangeImageButton* b = changeTextButton.get();
  // Without the button there is no switch to read, so the stored setting is flipped instead. It is
  // saved before the labels are told.
  GameSetting::isAssemblerShowText = b ? b->value : !GameSetting::isAssemblerShowText;
  GameSetting::save();
  Vornak::ISwitchImageTextButton::setGlobalShow(GameSetting::isAssemblerShowText);
}

void Assembler::onWeightCenterButtonClick() {
  if (const Vornak::IChangeImageButton* b = weightCenterButton.get()) IS_Show_WeighCenter = b->value;
}

void Assembler::onHierarchyButtonClick() {
  const Vornak::IChangeImageButton* b = hierarchyButton.get();
  if (AssemblerHierarchy* list = AssemblerHierarchy::instance.get())
    list->setShow(b ? b->value : !list->isShow);
}

void Assembler::clearPaletteChoice() {
  DpartCardManager::selectDPartStatic.reset();
  DpartFilePalette::selectDpart.reset();
}

void Assembler::onPaletteTabClick(int groupMode) {
  // Each palette is shown only on its own number, so tab 0 hides both and uncovers the catalogue.
  if (groupDpartsSelector) groupDpartsSelector->show(groupMode == GROUP_MODE_GROUPS);
  if (customDpartsSelector) customDpartsSelector->show(groupMode == GROUP_MODE_CUSTOM);
  ASSEMBLER_GROUP_MODE = groupMode;
}

void Assembler::onAddButtonClick() {
  // The selection object may not exist before the toolkit is up, so it is tested before it is
  // asked whether it is empty.
  if (IRT::Selection && !IRT::Selection->empty() && assemblerAddCustomBox) assemblerAddCustomBox->show(true);
}

void Assembler::toast(const std::string& key, int frames) const {
  Vornak::IToast* t = Vornak::IToast::instance.get();
  if (!t) return log().info("toast: " + key);
  // A positive count shows a timed toast; 0 uses the untimed form, which the loading paths take
  // down with hide(). Without a toast object the key goes to the log.
  frames > 0 ? t->show(key, frames) : t->show(key);
}

}  // namespace game
