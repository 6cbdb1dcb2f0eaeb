// What the load dialogs (saved ships, assemblies) share: the row object ("Prefabs/Builder/load
// drawer", rows 54 high) placed in the list by its rank with the file's name (child 0), its
// picture fitted into 60 x 40 (child 1) and the selected or unselected background; the panel's
// parts; and the checked deletion of a listed file.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Utils/IScrollView.h"

namespace engine {
class Texture2D;
}

namespace game {

class LoadDrawerRow {
 public:
  static constexpr const char* kTemplate = "Prefabs/Builder/load drawer";
  static constexpr const char* kSelected = "builder/load-selected";
  static constexpr const char* kUnselected = "builder/load-unselected";
  static constexpr float kCellHeight = 54.0f;
  static constexpr float kThumbnailWidth = 60.0f, kThumbnailHeight = 40.0f;

  // Without a list the row has no object and shows nothing.
  LoadDrawerRow(Vornak::IScrollView* list, int rank, const std::string& name, std::function<void()> onClick);

  // The null picture ("builder/null").
  void showNull();
  // The picture stored at path when there is a readable one; false (picture unchanged) otherwise.
  bool showStored(const std::string& path);
  void showTexture(std::shared_ptr<engine::Texture2D> texture);
  void setActivited(bool on);
  // Destroys the row's object.
  void clear();

  engine::GameObject* object() const { return object_.get(); }
  engine::ui::Image* thumbnail() const { return thumbnail_.get(); }

 private:
  void showPicture(engine::ui::SpritePtr sprite);

  engine::Handle<engine::GameObject> object_;
  engine::Handle<engine::ui::Text> name_;
  engine::Handle<engine::ui::Image> background_;
  engine::Handle<engine::ui::Image> thumbnail_;
};

// The panel of a load dialog: child 0 "Scroll View", 1 the title (its text is child 0), 2 confirm,
// 3 cancel, 4 delete.
struct LoadDialogPanel {
  engine::Handle<engine::ui::Text> title;
  engine::Handle<Vornak::IScrollView> list;
  // Finds the parts and wires the three buttons; a missing part is left out.
  void bind(engine::GameObject* panel, std::function<void()> confirm, std::function<void()> cancel,
            std::function<void()> del);
  // The list's content as high as `rows` rows, scrolled to its top.
  void fitRows(int rows) const;
};

// Deletes path when it is one of the listed files and lies directly inside folder under the name
// it shows there (folder + stem + suffix); a folder, or anything else, is left with a log line.
// False when nothing was deleted.
bool deleteListedFile(const std::string& path, const std::vector<std::string>& listed,
                      const std::string& folder, const std::string& suffix);

}  // namespace game
