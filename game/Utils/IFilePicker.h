// IFilePicker: a modal panel that picks files from the device's folders: a folder list (with
// ".." to go up) and a file list of the files the filter lets through, several files at once
// when asked for, and confirm and cancel buttons. Screens open it with IFilePicker::open; the
// panel is "Prefabs/UI/FilePicker", made under the screen's canvas on first use.
//
// Pointer: a folder opens; a file is selected (in multiple mode each tap toggles one file).
// Keys, while shown:
//   up / down        move the cursor in its list          left / right  switch list
//   space            toggle the file under the cursor (a folder opens)
//   return           open the folder under the cursor, else confirm (the file under the
//                    cursor is picked when nothing is selected)
//   backspace        parent folder                         escape        cancel
// Hidden entries (names starting with ".") are not listed; each list shows at most
// kMaxEntries names, sorted without regard to case.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Utils/IScrollView.h"

namespace game::Vornak {

struct FilePickerFilter {
  std::string name;                     // "Obj File"
  std::vector<std::string> extensions;  // ".obj", ".png"; matched without regard to case
  // True when the file name ends in one of the extensions (or there are none).
  bool accepts(const std::string& fileName) const;
};

struct FilePickerRequest {
  std::string title;
  std::string confirmLabel;
  std::string folder;  // where it starts; the nearest existing folder above it when gone
  FilePickerFilter filter;
  bool multiple = false;
  std::function<void(const std::vector<std::string>& paths)> onSuccess;  // full paths, list order
  std::function<void()> onCancel;
};

class IFilePicker : public engine::Component {
 public:
  static engine::Handle<IFilePicker> instance;
  static constexpr const char* kTemplate = "Prefabs/UI/FilePicker";
  static constexpr const char* kCellTemplate = "Prefabs/UI/FilePickerCell";
  static constexpr int kMaxEntries = 2000;
  static constexpr float kCellHeight = 32.0f;

  engine::Handle<engine::ui::Text> titleText, pathText, filterText, confirmText, cancelText;
  engine::Handle<IScrollView> folderList, fileList;
  engine::Handle<engine::ui::Button> confirmButton, cancelButton;

  // Shows the scene's picker, making it under `canvas` when there is none. Null (with a log
  // line) when the template cannot be made.
  static IFilePicker* open(engine::GameObject* canvas, FilePickerRequest request);

  void show(FilePickerRequest request);
  bool isShown() const;
  // The listing on display.
  const std::string& folder() const { return folder_; }
  const std::vector<std::string>& folderNames() const {
    return folders_;
  }  // ".." first when there is a parent
  const std::vector<std::string>& fileNames() const { return files_; }
  std::vector<std::string> selectedPaths() const;
  int cursorList() const { return cursorList_; }  // 0 folders, 1 files
  int cursorIndex() const { return cursorIndex_; }

  void openFolder(const std::string& folder);
  void onFolderClick(int index);
  void onFileClick(int index);
  void confirm();
  void cancel();

  void awake() override;
  void update() override;

 private:
  void hide();
  void list();
  void rebuildCells();
  void refreshCells();
  void moveCursor(int list, int index);
  void scrollToCursor();
  std::string fullPath(const std::string& name) const;

  FilePickerRequest request_;
  std::string folder_;
  std::vector<std::string> folders_, files_;
  std::vector<bool> selected_;
  std::vector<engine::Handle<engine::GameObject>> folderCells_, fileCells_;
  int cursorList_ = 1, cursorIndex_ = 0;
};

}  // namespace game::Vornak
