// AssemblerMenu: the assembler's menu panel ("Canvas/menu"): resume, clear the map, share the
// assembly on the upload panel, go to the builder, the wiki, the settings panel, OBJ export (not
// implemented) and the main menu. A button with nowhere to go (no upload panel, no scene
// document) is hidden and the column closes up over it.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Builder/ShipUploader.h"

namespace game {

class Assembler;

class AssemblerMenu {
 public:
  // rectTrans: "Canvas/menu", or null. Hidden at construction.
  AssemblerMenu(Assembler& assembler, engine::GameObject* rectTrans);
  // Slides in to (0, 0) or out to (1000, 0).
  void show(bool on);
  bool isShown() const { return shown_; }
  void onResumeGameButtonClick() { show(false); }
  // Work plane to 0, every part removed, the thrust list and the mesh dictionary emptied; the
  // mass offset and size ratio stay.
  void onClearMapButtonClick();
  // Writes the assembly and its picture as the cache folder's share files and opens the upload
  // panel on them under the assembly's name.
  void onShareButtonClick();
  // Leaves for the builder without saving; the builder starts on a fresh design.
  void onGotoBuilderButtonClick();
  void onSettingButtonClick();
  void onExportObjButtonClick();
  void onBackToMenuButtonClick();

 private:
  Assembler& assembler_;
  engine::Handle<engine::GameObject> rectTrans_;
  engine::Handle<ShipUploader> uploader_;  // the scene's upload panel, if any
  bool shown_ = false;
};

}  // namespace game
