/*
 * Shows a panel for browsing folders and picking files, and hands the chosen full paths to the
 * caller's callback. open finds or makes the one picker and passes the request to show, which ends
 * in openFolder. That reads the directory into folders_ and files_, places the cursor and rebuilds
 * the rows, in that order, because each step reads what the one before it wrote. Clicks and keys
 * meet in the same handlers, which change selected_ or the cursor and then repaint. confirm and
 * cancel both close the panel before they call back.
 */
#include "game/Utils/IFilePicker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/UiSprites.h"

namespace game::Vornak {

engine::Handle<IFilePicker> IFilePicker::instance;

namespace fs = std::filesystem;

namespace {

constexpr glm::vec4 kNormal{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kSelected{0.45f, 0.75f, 1.0f, 1.0f};
// A folder of more names than this is listed in part, so a huge folder cannot exhaust memory.
constexpr size_t kMaxScanned = 20 * static_cast<size_t>(IFilePicker::kMaxEntries);

// Works byte by byte, for comparing only. The unsigned char parameter matters: std::tolower has
// undefined behaviour for negative values, which plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Names that differ only in case fall back to a byte comparison, so "A.obj" and "a.obj" keep a
// fixed order between listings. The cut comes after the sort, so it drops the names at the end of
// the alphabet.
void sortNames(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = lower(a), lb = lower(b);
    return la != lb ? la < lb : a < b;
  });
  if (names.size() > static_cast<size_t>(IFilePicker::kMaxEntries)) names.resize(IFilePicker::kMaxEntries);
}

// The folder itself when it exists, else the nearest existing folder above it ("/" at worst).
fs::path existingFolder(const std::string& folder) {
  // The error_code overloads report failure without throwing, so an unreadable or malformed path
  // ends at "/".
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(folder.empty() ? "/" : folder), ec).lexically_normal();
  if (ec) p = "/";
  while (!fs::is_directory(p, ec) && p.has_parent_path() && p.parent_path() != p) p = p.parent_path();
  if (!fs::is_directory(p, ec)) p = "/";
  // Trailing slashes must go, since parent_path of "/a/b/" is "/a/b" and ".." would then stay in
  // the same folder. A lone "/" is kept.
  std::string text = p.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

engine::ui::RectTransform* rectOf(engine::GameObject* o) {
  return o ? dynamic_cast<engine::ui::RectTransform*>(o->transform()) : nullptr;
}

// The content rect of a list: child 0 of child 0 of the view.
engine::ui::RectTransform* contentOf(IScrollView* view) {
  engine::GameObject* viewport = view ? view->gameObject()->child(0) : nullptr;
  return rectOf(viewport ? viewport->child(0) : nullptr);
}

// The object's picture drawn at the object's own size: stretched, the corners smear.
void fitSprite(engine::GameObject* object, const std::string& sprite) {
  // Asks for a version of the sprite made for the rounded size of the rect. A missing object, rect
  // or image, or an empty path, leaves the picture as it was.
  engine::ui::RectTransform* rect = rectOf(object);
  auto* image = object ? object->getComponent<engine::ui::Image>() : nullptr;
  if (!rect || !image) return;
  const std::string path = UiSprites::sized(sprite, static_cast<int>(std::lround(rect->width())),
                                            static_cast<int>(std::lround(rect->height())));
  if (!path.empty()) image->setSprite(engine::ui::Image::loadSprite(path));
}

void setText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->setText(value);
}

}  // namespace

// The name must be longer than the extension, so a file called just ".obj" is refused. For
// "Cube.OBJ" and ".obj", the last 4 of 8 lowered characters are compared and match.
bool FilePickerFilter::accepts(const std::string& fileName) const {
  if (extensions.empty()) return true;
  const std::string name = lower(fileName);
  for (const std::string& e : extensions) {
    const std::string ext = lower(e);
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) return true;
  }
  return false;
}

IFilePicker* IFilePicker::open(engine::GameObject* canvas, FilePickerRequest request) {
  IFilePicker* picker = instance.get();
  if (!picker) {
    engine::GameObject* made = engine::instantiate(kTemplate, canvas);
    // The search includes inactive objects, because awake switches the picker's own object off.
    picker = made ? made->getComponentInChildren<IFilePicker>(true) : nullptr;
    if (!picker) {
      Log::input().warn(std::string("file picker: no template \"") + kTemplate + "\"");
      return nullptr;
    }
  }
  picker->show(std::move(request));
  return picker;
}

void IFilePicker::awake() {
  instance = this;
  // The panel stays hidden until show switches it on.
  gameObject()->setActive(false);
  fitSprite(gameObject()->find("panel"), "UI/panel");
  for (IScrollView* list : {folderList.get(), fileList.get()})
    if (list) fitSprite(list->gameObject(), "UI/panel");
  for (engine::ui::Button* button : {confirmButton.get(), cancelButton.get()})
    if (button) fitSprite(button->gameObject(), "UI/button");
  if (engine::ui::Button* b = confirmButton.get())
    b->onClick.addListener([self = engine::Handle<IFilePicker>(this)] {
      if (IFilePicker* p = self.get()) p->confirm();
    });
  if (engine::ui::Button* b = cancelButton.get())
    b->onClick.addListener([self = engine::Handle<IFilePicker>(this)] {
      if (IFilePicker* p = self.get()) p->cancel();
    });
}

// The new request replaces any earlier one, whose callbacks are then dropped without being called.
// request_ has to be stored first, because list reads its filter while openFolder runs.
void IFilePicker::show(FilePickerRequest request) {
  request_ = std::move(request);
  gameObject()->setActive(true);
  gameObject()->setAsLastSibling();  // above the screen's other panels
  setText(titleText, request_.title);
  setText(confirmText, request_.confirmLabel);
  setText(cancelText, ILang::get("Cancel"));
  // Builds a label such as "Obj File (.obj, .png)"; with no extensions the name stands alone.
  std::string filter = request_.filter.name;
  if (!request_.filter.extensions.empty()) {
    filter += " (";
    for (size_t i = 0; i < request_.filter.extensions.size(); ++i)
      filter += (i ? ", " : "") + request_.filter.extensions[i];
    filter += ")";
  }
  setText(filterText, filter);
  openFolder(request_.folder);
}

bool IFilePicker::isShown() const { return gameObject()->activeSelf(); }

void IFilePicker::hide() { gameObject()->setActive(false); }

void IFilePicker::openFolder(const std::string& folder) {
  folder_ = existingFolder(folder).string();
  list();
  // The cursor starts on the first file, or on the first folder when no file is listed.
  moveCursor(files_.empty() ? 0 : 1, 0);
  rebuildCells();
  setText(pathText, folder_);
}

// Refills both lists from folder_ and clears the selection. Entries that are neither folders nor
// regular files are left out.
void IFilePicker::list() {
  folders_.clear();
  files_.clear();
  const fs::path dir(folder_);
  // The parent of "/" is "/" itself, so the root gets no ".." row.
  if (dir.has_parent_path() && dir.parent_path() != dir) folders_.push_back("..");
  std::vector<std::string> dirs, files;
  std::error_code ec;
  fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
  size_t scanned = 0;
  // Hidden and filtered names count towards kMaxScanned too, which bounds the time spent as well
  // as the memory. A read error sets ec and ends the loop, but the names gathered so far are still
  // listed.
  for (; !ec && it != fs::directory_iterator() && scanned < kMaxScanned; it.increment(ec), ++scanned) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    // A separate error code keeps one unreadable entry from ending the scan, since the loop stops
    // on ec.
    std::error_code kind;
    if (it->is_directory(kind))
      dirs.push_back(name);
    else if (it->is_regular_file(kind) && request_.filter.accepts(name))
      files.push_back(name);
  }
  if (ec) Log::input().warn("file picker: " + folder_ + " cannot be listed: " + ec.message());
  // This has to come before sortNames, which cuts both lists to kMaxEntries and would hide the
  // excess.
  if (scanned >= kMaxScanned || dirs.size() > static_cast<size_t>(kMaxEntries) ||
      files.size() > static_cast<size_t>(kMaxEntries))
    Log::input().info("file picker: " + folder_ + " holds too many entries; the first " +
                      std::to_string(kMaxEntries) + " of each kind are listed");
  sortNames(dirs);
  sortNames(files);
  // ".." was added before the sort and stays first, on top of the kMaxEntries sorted names.
  folders_.insert(folders_.end(), dirs.begin(), dirs.end());
  files_ = std::move(files);
  // selected_ runs parallel to files_, so it must be resized whenever files_ changes.
  selected_.assign(files_.size(), false);
}

std::string IFilePicker::fullPath(const std::string& name) const {
  return (fs::path(folder_) / name).string();
}

// Follows the order of the list, not the order in which files were clicked.
std::vector<std::string> IFilePicker::selectedPaths() const {
  std::vector<std::string> paths;
  for (size_t i = 0; i < files_.size(); ++i)
    if (selected_[i]) paths.push_back(fullPath(files_[i]));
  return paths;
}

void IFilePicker::onFolderClick(int index) {
  // Also covers a cursor index that no longer fits the list, as update passes cursorIndex_
  // straight in.
  if (index < 0 || index >= static_cast<int>(folders_.size())) return;
  const std::string name = folders_[static_cast<size_t>(index)];
  openFolder(name == ".." ? fs::path(folder_).parent_path().string() : fullPath(name));
}

void IFilePicker::onFileClick(int index) {
  if (index < 0 || index >= static_cast<int>(files_.size())) return;
  const auto i = static_cast<size_t>(index);
  if (request_.multiple) {
    selected_[i] = !selected_[i];
  } else {
    // The old state is read before everything is cleared, so clicking the selected file again
    // deselects it.
    const bool was = selected_[i];
    selected_.assign(files_.size(), false);
    selected_[i] = !was;
  }
  // Moving the cursor to the clicked row lets the arrow keys go on from there.
  moveCursor(1, index);
  refreshCells();
}

// Selected files win; the file under the cursor is used only when nothing is selected. With rows 1
// and 4 selected and the cursor on row 6, only 1 and 4 are returned.
void IFilePicker::confirm() {
  std::vector<std::string> paths = selectedPaths();
  if (paths.empty() && cursorList_ == 1 && cursorIndex_ < static_cast<int>(files_.size()))
    paths.push_back(fullPath(files_[static_cast<size_t>(cursorIndex_)]));
  if (paths.empty()) return;  // nothing to load yet: the picker stays
  // The callback is moved out, and the request reset and the panel hidden, before the call. The
  // callback may therefore open the picker again without its new request being wiped or hidden
  // afterwards. cancel keeps the same order.
  auto onSuccess = std::move(request_.onSuccess);
  request_ = {};
  hide();
  if (onSuccess) onSuccess(paths);
}

void IFilePicker::cancel() {
  auto onCancel = std::move(request_.onCancel);
  request_ = {};
  hide();
  if (onCancel) onCancel();
}

// Clamps the index to the target list, so going right from folder row 7 to a list of 3 files lands
// on row 2. When both lists are empty the cursor is left untouched.
void IFilePicker::moveCursor(int list, int index) {
  const int size = static_cast<int>(list == 0 ? folders_.size() : files_.size());
  if (size == 0) {
    // An empty list keeps no cursor; stay in (or go to) the other one.
    const int other = static_cast<int>(list == 0 ? files_.size() : folders_.size());
    if (other == 0) return;
    list = 1 - list;
    index = std::clamp(index, 0, other - 1);
  } else {
    index = std::clamp(index, 0, size - 1);
  }
  cursorList_ = list;
  cursorIndex_ = index;
}

void IFilePicker::update() {
  using engine::Input;
  const int size = static_cast<int>(cursorList_ == 0 ? folders_.size() : files_.size());
  // Packs list and row into one number, so file row 5 becomes 100005. This stays unique because a
  // list never nears 100000 rows.
  const int before = cursorList_ * 100000 + cursorIndex_;
  if (Input::getKeyDown("escape")) return cancel();
  // The action keys return at once: they can load another folder, after which size and before
  // would describe the old listing.
  if (Input::getKeyDown("backspace")) {
    if (!folders_.empty() && folders_.front() == "..") onFolderClick(0);
    return;
  }
  if (Input::getKeyDown("return") || Input::getKeyDown("keypad enter")) {
    if (cursorList_ == 0) return onFolderClick(cursorIndex_);
    return confirm();
  }
  if (Input::getKeyDown("space")) {
    if (cursorList_ == 0) return onFolderClick(cursorIndex_);
    return onFileClick(cursorIndex_);
  }
  if (Input::getKeyDown("up")) moveCursor(cursorList_, cursorIndex_ - 1);
  if (Input::getKeyDown("down")) moveCursor(cursorList_, std::min(cursorIndex_ + 1, size - 1));
  if (Input::getKeyDown("left")) moveCursor(0, cursorIndex_);
  if (Input::getKeyDown("right")) moveCursor(1, cursorIndex_);
  // Repaints only when an arrow key really moved the cursor.
  if (cursorList_ * 100000 + cursorIndex_ != before) refreshCells();
}

// ---- cells --------------------------------------------------------------------------------

void IFilePicker::rebuildCells() {
  for (auto* cells : {&folderCells_, &fileCells_}) {
    for (auto& cell : *cells)
      if (engine::GameObject* o = cell.get()) engine::Runtime::current().destroy(o);
    cells->clear();
  }
  auto fill = [this](IScrollView* view, const std::vector<std::string>& names, bool folders,
                     std::vector<engine::Handle<engine::GameObject>>& cells) {
    engine::ui::RectTransform* content = contentOf(view);
    if (!content) return;
    for (size_t i = 0; i < names.size(); ++i) {
      engine::GameObject* cell = engine::instantiate(kCellTemplate, content->gameObject());
      if (!cell) return;
      cells.emplace_back(cell);
      if (engine::ui::RectTransform* rt = rectOf(cell))
        rt->setAnchoredPosition({0.0f, -static_cast<float>(i) * kCellHeight});
      fitSprite(cell, "UI/cell");
      // The slash is added to the label only; folders_ keeps the bare name, from which
      // onFolderClick builds the path.
      if (engine::ui::Text* label = cell->getComponentInChildren<engine::ui::Text>())
        label->setText(folders && names[i] != ".." ? names[i] + "/" : names[i]);
      if (auto* button = cell->getComponent<engine::ui::Button>())
        button->onClick.addListener(
            [self = engine::Handle<IFilePicker>(this), folders, index = static_cast<int>(i)] {
              if (IFilePicker* p = self.get()) folders ? p->onFolderClick(index) : p->onFileClick(index);
            });
    }
    content->setSizeDelta({content->sizeDelta().x, static_cast<float>(names.size()) * kCellHeight});
    // Brings the new listing back to its top; refreshCells below then scrolls to the cursor if
    // needed.
    content->setAnchoredPosition({content->anchoredPosition().x, 0.0f});
  };
  fill(folderList.get(), folders_, true, folderCells_);
  fill(fileList.get(), files_, false, fileCells_);
  refreshCells();
}

// Selection shows as a tint and the cursor as the "focus" child, so one row can show both. Folder
// rows are never tinted, as only files can be selected.
void IFilePicker::refreshCells() {
  auto paint = [this](std::vector<engine::Handle<engine::GameObject>>& cells, int list) {
    for (size_t i = 0; i < cells.size(); ++i) {
      engine::GameObject* cell = cells[i].get();
      if (!cell) continue;
      const bool selected = list == 1 && i < selected_.size() && selected_[i];
      if (auto* image = cell->getComponent<engine::ui::Image>())
        image->setColor(selected ? kSelected : kNormal);
      if (engine::GameObject* focus = cell->find("focus"))
        focus->setActive(cursorList_ == list && cursorIndex_ == static_cast<int>(i));
    }
  };
  paint(folderCells_, 0);
  paint(fileCells_, 1);
  scrollToCursor();
}

// Scrolls the cursor's list so that its row is inside the viewport.
void IFilePicker::scrollToCursor() {
  IScrollView* view = (cursorList_ == 0 ? folderList : fileList).get();
  engine::ui::RectTransform* content = contentOf(view);
  engine::ui::RectTransform* viewport = rectOf(view ? view->gameObject()->child(0) : nullptr);
  if (!content || !viewport) return;
  const float height = viewport->rect().height;
  const float top = static_cast<float>(cursorIndex_) * kCellHeight, bottom = top + kCellHeight;
  float offset = content->anchoredPosition().y;
  // Moves just far enough to show the whole row. In a viewport 100 high at offset 0, row 5 spans
  // 160 to 192, so the offset becomes 92. The top is tested last and wins when the viewport is
  // lower than a row.
  if (bottom > offset + height) offset = bottom - height;
  if (top < offset) offset = top;
  content->setAnchoredPosition({content->anchoredPosition().x, std::max(offset, 0.0f)});
}

}  // namespace game::Vornak
