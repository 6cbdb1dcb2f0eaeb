// BuilderMenu: the builder's menu panel ("Canvas/menu"): resume, clear the map, share the design
// on the upload panel, the assembler, the wiki, open the settings panel. A button with nowhere to
// go (no upload panel, no scene document) is hidden.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Builder/ShipUploader.h"

namespace game {

class Builder;

class BuilderMenu {
 public:
  // rectTrans: "Canvas/menu", or null.
  BuilderMenu(Builder& builder, engine::GameObject* rectTrans);
  // Slides in to (0, 0) or out to (1000, 0).
  void show(bool on);
  bool isShown() const { return shown_; }
  void onResumeGameClick() { show(false); }
  void onClearMapClick();
  // Writes the design and its thumbnail as the cache folder's share files and opens the upload
  // panel on them under the design's name.
  void onShareClick();
  void onSettingClick();
  // Leaves for the assembler on a fresh assembly (not "Last Ship").
  void onAssemblerClick();
  void onBackToMenuClick();

  engine::Handle<engine::ui::Text> SettingText;  // "Canvas/menu/Setting/Text"

 private:
  Builder& builder_;
  engine::Handle<engine::GameObject> rectTrans_;
  engine::Handle<ShipUploader> uploader_;  // the scene's upload panel, if any
  bool shown_ = false;
};

}  // namespace game
