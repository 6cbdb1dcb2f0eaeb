// Assembler: the controller of the 3D parts assembler scene "Assembler". It makes the scene's
// part container, wires the top bar and its panels, saves and loads assembly files with their
// thumbnails, merges a second assembly into the scene, and hands the design to the builder or
// the sea through the fixed assembly "Last Ship".
#pragma once
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Utils/IChangeImageButton.h"

namespace game {

class AssemblerAddCustomBox;
class AssemblerAddCustomCardBox;
class AssemblerLoader;
class CustomDpartsSelector;
class DpartCardManager;
class GroupDpartsSelector;
class DpartAttribute;
class AssemblerMenu;
class AssemblerPlaceMode;
class AssemblerRuntimeBander;
class IRT;
class AssemblerSenceSelector;
class AssemblerSetting;
class Dpart;
class DpartsEngine;
class DpartsManager;

class Assembler : public engine::Component {
 public:
  static constexpr const char* curScenceName = "Assembler";
  static constexpr const char* kLastShip = "Last Ship";
  static constexpr float kMinScaleRatio = 1.0f, kMaxScaleRatio = 3.0f;
  // Place modes; the label is the menu-table text of "assmode" + mode.
  static constexpr int PLACE_MODE_NONE = 0, PLACE_MODE_MIRROR = 1, PLACE_MODE_CENTER = 2;
  // Palette tabs: ASSEMBLER_GROUP_MODE.
  static constexpr int GROUP_MODE_CATALOGUE = 0, GROUP_MODE_GROUPS = 1, GROUP_MODE_CUSTOM = 2;

  static engine::Handle<Assembler> instance;
  // Set by whoever loads the scene: reopen "Last Ship" at start; entered from the sea, so Run
  // offers the scene selector.
  static bool IS_LOAD_LAST;
  static bool IS_FORM_POOLER;
  static int ASSEMBLER_PLACE_MODE;
  static int ASSEMBLER_GROUP_MODE;
  static bool IS_UnitSnapping;
  // The weight-centre switch is the markers' own flag, so the two never disagree.
  static inline bool& IS_Show_WeighCenter = AssemblerForceArrow::showWeightCenter;
  static engine::Handle<engine::Camera> preShotCamera;      // "PreShotCamera": palette thumbnails
  static engine::Handle<engine::GameObject> preShotParent;  // "PreShotParent"
  static engine::Handle<engine::ui::Text> modeText;         // "Canvas/mode"
  static float massOffset;
  static float scaleRatio;  // always within 1 to 3

  DpartsManager* dpartsManager = nullptr;
  std::unique_ptr<DpartsEngine> dpartsEngine;          // the scene's parts, on World::dpartParentObject
  std::unique_ptr<IRT> irt;                            // the transform-handle toolkit's bridge
  std::unique_ptr<DpartCardManager> dpartCardManager;  // the catalogue palette
  std::unique_ptr<DpartAttribute> dpartAttribute;      // the part panel; goes before the toolkit
  std::unique_ptr<AssemblerPlaceMode> assemblerPlaceMode;
  std::unique_ptr<AssemblerRuntimeBander> assemblerRuntimeBander;
  std::unique_ptr<AssemblerMenu> assemblerMenu;
  std::unique_ptr<AssemblerSetting> assemblerSetting;
  std::unique_ptr<AssemblerLoader> loadSelector;  // the assembly load dialog
  std::unique_ptr<AssemblerSenceSelector> assemblerSenceSelector;
  std::unique_ptr<AssemblerAddCustomBox> assemblerAddCustomBox;  // before the palettes: it lists the cards
  std::unique_ptr<AssemblerAddCustomCardBox> assemblerAddCustomCardBox;
  std::unique_ptr<GroupDpartsSelector> groupDpartsSelector;
  std::unique_ptr<CustomDpartsSelector> customDpartsSelector;
  engine::Handle<Vornak::IChangeImageButton> changeTextButton, hierarchyButton, weightCenterButton;
  engine::Handle<engine::Camera> dpart3DCamera;       // the main camera
  engine::Handle<engine::Camera> shotCamera;          // "ShotCamera": assembly thumbnails
  engine::Handle<engine::GameObject> dpartPlane;      // the work plane
  engine::Handle<engine::ui::InputField> inputField;  // "Canvas/InputField": the assembly name
  engine::Handle<engine::ui::Text> dpartNameText;     // "Canvas/InputField/Text"
  int dpartsCount = 0;                                // records written by the last save
  float planeOffset = 0.0f;

  // Runs right before every part of the scene is removed (a load, "Clear map"), while the part
  // objects still exist: whoever holds on to them (the editing history, the selection) lets go.
  engine::ui::UiEvent<> onAllDpartsRemoving;

  Assembler();
  ~Assembler() override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // ---- files ----
  // The assembly written to dpartFolder (or folder) + fileName + ".ass"; its text, or empty when
  // it could not be written.
  std::string saveDpart(const std::string& fileName);
  std::string saveDpart(const std::string& folder, const std::string& fileName);
  // The assembly file of the scene's parts; sets dpartsCount.
  Json serializeDpart();
  AssemblyFile assemblyFile() const;
  // The thumbnail of the parts root through "ShotCamera" into saveFolder + filename + ".thu".
  bool createThumbnailFile(const std::string& filename, const std::string& saveFolder);
  // Replaces the scene's parts with the stored assembly. A missing file empties the scene; a file
  // that cannot be read is reported and leaves the scene as it was (false).
  bool loadDparts(const std::string& dpartName);
  // Replaces the scene's parts with those of the file (its plane, mass and ratio too).
  void loadAssembly(const AssemblyFile& file, const std::string& name);
  // The load dialog's confirm: takes the name, then loadDparts under the "Loading" toast.
  void onLoadAssemblerMap(const std::string& dpartName);
  // Merges the stored assembly into the scene and selects the new parts; the scene's plane,
  // mass and ratio stay. A file that is missing or cannot be read is reported and adds nothing.
  std::vector<Dpart*> loadParts(const std::string& dpartName);
  // Every part removed: the listeners first, then the container emptied (and the selection).
  void removeAllDparts();

  // ---- stored values ----
  void setPlaneOffset(float y);
  void setMassOffset(float y);
  void setScaleRatio(float ratio);
  static void changePlaceMode(int mode);
  static void changePlaceMode(int mode, const std::string& str);

  // ---- top bar ----
  // The name field's text as one safe file name ("unname" when empty).
  std::string typedName() const;
  void setNameFieldText(const std::string& name);
  void onSaveButtonClick();
  // List the assemblies in the load dialog for loading or merging; false when there is no
  // parts folder.
  bool onLoadButtonClick();
  bool onPartsButtonClick();
  void onRunButtonClick();
  void onMenuButtonClick();
  void onChangeTextButtonClick();
  void onWeightCenterButtonClick();
  void onHierarchyButtonClick();
  // Catalogue, groups, custom: only that palette shown (the catalogue lies under the others).
  void onPaletteTabClick(int groupMode);
  // The add tab: the save-as-custom-part dialog, when something is selected.
  void onAddButtonClick();
  // No palette entry chosen: the next press in the 3D view places nothing.
  static void clearPaletteChoice();

 private:
  // Empties the scene and builds the file's parts; logs the timings of the load begun at t0.
  void replaceDparts(const AssemblyFile& file, const std::string& name,
                     std::chrono::steady_clock::time_point t0);
  bool openLoader(bool isLoadPart);
  void toast(const std::string& key, int frames) const;
};

}  // namespace game
