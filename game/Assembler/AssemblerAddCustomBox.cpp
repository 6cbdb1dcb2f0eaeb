// Saving the selection as a custom part, and new custom cards.
#include "game/Assembler/AssemblerAddCustomBox.h"

#include <filesystem>

#include "engine/handles/Selection.h"
#include "game/Assembler/AssemblerUtils.h"
#include "game/Assembler/CustomDpartsSelector.h"
#include "game/Assembler/IRT.h"
#include "game/Assembler/ObjImport/ImportStringDict.h"
#include "game/Assembler/PaletteKit.h"
#include "game/Builder/Builder.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GamePath.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
// Runs two dialogs of the assembler: one stores the selected parts as a custom part file inside a
// palette card's folder, the other makes a new card with its folders. Both find their widgets by
// child index, turn the typed name into a file name with Builder::designName() and reach the cards
// through CustomDpartsSelector::instance. Confirming a part collects the selection with saveGos(),
// writes the file, then makes its thumbnail and refreshes the card. Both report through toasts and
// close after success, so a failed attempt can be repeated.
void toast(const std::string& key, int frames = 0) {
  Vornak::IToast* t = Vornak::IToast::instance.get();
  if (!t) return Log::input().info("toast: " + key);
  frames > 0 ? t->show(key, frames) : t->show(key);
}

// A null box or too few children gives an empty handle, so a dialog whose layout lacks the widget
// can still be constructed.
template <class T>
engine::Handle<T> childComponent(engine::GameObject* box, int index) {
  engine::GameObject* o = box && index < box->childCount() ? box->child(index) : nullptr;
  return o ? engine::Handle<T>(o->getComponent<T>()) : engine::Handle<T>();
}

void wireChild(engine::GameObject* box, int index, std::function<void()> action) {
  if (box && index < box->childCount()) PaletteKit::onClickOf(box->child(index), std::move(action));
}
}  // namespace

// ---- AssemblerAddCustomBox ----------------------------------------------------------------

AssemblerAddCustomBox* AssemblerAddCustomBox::instance = nullptr;

// The child order of the box is a contract: 1 is the name field, 2 confirms, 3 closes and 5 is the
// card list. The click actions hold this object's address, so it must live as long as its buttons
// can be clicked.
AssemblerAddCustomBox::AssemblerAddCustomBox(Assembler& owner, engine::GameObject* box)
    : assembler(&owner), rectTrans(box) {
  instance = this;
  inputField = childComponent<engine::ui::InputField>(box, 1);
  dropdown = childComponent<engine::ui::Dropdown>(box, 5);
  wireChild(box, 2, [this] { onConfirmButtonClick(); });
  wireChild(box, 3, [this] { onResumeGameButtonClick(); });
}

AssemblerAddCustomBox::~AssemblerAddCustomBox() {
  // A newer dialog may have replaced the pointer, and then it must stay.
  if (instance == this) instance = nullptr;
}

// Hiding moves the box to another position and does not deactivate it.
void AssemblerAddCustomBox::show(bool on) { PaletteKit::placeAt(rectTrans.get(), on ? kShown : kHidden); }

void AssemblerAddCustomBox::refreshDropDown() {
  engine::ui::Dropdown* d = dropdown.get();
  if (!d) return;
  std::vector<engine::ui::Dropdown::Option> list;
  for (const std::string& text : options) list.push_back({text, nullptr});
  d->setOptions(std::move(list));
}

// Builds the file from the live parts. Objects that are null, inactive or without a part are
// skipped, and the key is the position in the selection: with three objects and the second
// inactive, the keys are "0" and "2" and the count is 2.
Json AssemblerAddCustomBox::saveGos(const std::vector<engine::GameObject*>& selection) {
  Json file = Json::object();
  Json dparts = Json::object();
  std::vector<std::string> usedMeshPoints;
  for (size_t i = 0; i < selection.size(); ++i) {
    engine::GameObject* o = selection[i];
    DpartParent* parent = o && o->activeSelf() ? o->getComponent<DpartParent>() : nullptr;
    Dpart* part = parent ? parent->getDpart() : nullptr;
    if (!part) continue;
    Json record = Json::object();
    part->onBuilderModeSave(record, usedMeshPoints);
    dparts[std::to_string(i)] = std::move(record);
  }
  // Counted before the next line moves the records out, after which their size could no longer be
  // relied on.
  const int count = static_cast<int>(dparts.size());
  file["dparts"] = std::move(dparts);
  IUtils::keyValue2Writer(file, "count", count);
  // Has to follow the loop, because each part adds the meshes it uses to the list while it is
  // saved.
  ImportStringDict::serializeMesh(file, usedMeshPoints);
  return file;
}

void AssemblerAddCustomBox::onConfirmButtonClick() {
  const engine::ui::InputField* field = inputField.get();
  const std::string typed = field ? field->text() : std::string();
  if (typed.empty()) return toast("Name is empty", 100);
  const std::vector<engine::GameObject*> selection =
      IRT::Selection ? IRT::Selection->objectArray() : std::vector<engine::GameObject*>();
  CustomDpartsSelector* palette = CustomDpartsSelector::instance;
  // The list value serves as the card id, with 0 when there is no list. A missing palette or card
  // ends the action below without a message.
  GroupCard* card = palette ? palette->getCardById(dropdown ? dropdown->value() : 0) : nullptr;
  if (selection.empty() || !card) return;
  // The typed name becomes one file name inside the card's folder.
  const std::string name = Builder::designName(typed);
  toast("Saving");
  const std::string path = AssemblyFile::pathOf(card->cardFolder, name);
  IUtils::createFolder(card->cardFolder);
  if (!IUtils::write2txt(path, IUtils::toJsonText(saveGos(selection)))) {
    Log::input().warn("custom part not written: " + path);
    return toast("Save failed", 100);
  }
  // The thumbnail is made from the file just written, so it comes after the write, and the card is
  // refreshed last, when both exist.
  AssemblerUtils::createDpartThumbnailImage(palette->container(), path, card->thumbnailFolder(), name);
  card->refreshDrawer();
  toast("Saved", 100);
  show(false);
}

// ---- AssemblerAddCustomCardBox --------------------------------------------------------------

AssemblerAddCustomCardBox* AssemblerAddCustomCardBox::instance = nullptr;

AssemblerAddCustomCardBox::AssemblerAddCustomCardBox(engine::GameObject* box) : rectTrans(box) {
  instance = this;
  inputField = childComponent<engine::ui::InputField>(box, 1);
  wireChild(box, 2, [this] { onConfirmButtonClick(); });
  wireChild(box, 3, [this] { show(false); });
}

AssemblerAddCustomCardBox::~AssemblerAddCustomCardBox() {
  if (instance == this) instance = nullptr;
}

void AssemblerAddCustomCardBox::show(bool on) {
  PaletteKit::placeAt(rectTrans.get(), on ? AssemblerAddCustomBox::kShown : AssemblerAddCustomBox::kHidden);
}

// The folders are made first and the directory test then tells whether that worked. It also passes
// for a folder that was already there, so the search by name is what catches a duplicate card.
void AssemblerAddCustomCardBox::onConfirmButtonClick() {
  engine::ui::InputField* field = inputField.get();
  const std::string typed = field ? field->text() : std::string();
  if (typed.empty()) return toast("Name is empty", 100);
  // The typed name becomes one folder inside the custom folders.
  const std::string name = Builder::designName(typed);
  IUtils::createFolder(GamePath::customFolder + name + "/");
  IUtils::createFolder(GamePath::customThumbnailFolder + name + "/");
  std::error_code ec;
  CustomDpartsSelector* palette = CustomDpartsSelector::instance;
  if (!palette || !std::filesystem::is_directory(GamePath::customFolder + name, ec)) return;
  if (palette->getCardByName(name)) return toast("Has same name", 100);
  if (!palette->registerNewCustomCard(name, false)) return;  // the palette is full; it said so
  toast("Create successed!", 100);
  // The field is cleared only after success; on the earlier returns the typed name stays for
  // another try.
  if (field) field->setText("");
  show(false);
}

}  // namespace game
