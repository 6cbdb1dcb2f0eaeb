/*
 * Tells the scene loader how to fill the sharing screen's components from a document. Each entry
 * pairs a type name with a reader that copies the document's fields into the members: ref for one
 * object, refs for a list, read for a plain value. The string keys must match the documents, odd
 * spellings included.
 */
#include "game/ShipDownload/ShipDownloadComponentTypes.h"

#include <functional>
#include <string>

#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "game/Builder/ShipUploader.h"
#include "game/Menu/DownloadDefaultShip.h"
#include "game/ShipDownload/SDColSelector.h"
#include "game/ShipDownload/SDColSelectorCell.h"
#include "game/ShipDownload/SDDataCell.h"
#include "game/ShipDownload/SDDetailPage.h"
#include "game/ShipDownload/SDMain.h"

namespace game {
namespace {

using engine::FieldReader;

// T is named by the caller, so a plain lambda converts to the std::function; leaving read out
// registers a type with an empty reader.
template <class T>
void add(const char* name, std::function<void(T&, FieldReader&)> read = {}) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

}  // namespace

void registerShipDownloadComponentTypes() {
  add<SDMain>("SDMain", [](SDMain& m, FieldReader& r) {
    // The order counts: SDMain puts the first ship of a reply into the first cell, the second into
    // the second.
    r.refs("cells", m.cells);
    r.ref("dtypeSelector", m.dtypeSelector);
    r.ref("utypeSelector", m.utypeSelector);
    r.ref("sortSelector", m.sortSelector);
    r.ref("pageText", m.pageText);
    r.ref("nextPageButton", m.nextPageButton);
    r.ref("prevPageButton", m.prevPageButton);
  });
  add<SDColSelector>("SDColSelector", [](SDColSelector& s, FieldReader& r) { r.refs("cells", s.cells); });
  add<SDColSelectorCell>("SDColSelectorCell", [](SDColSelectorCell& c, FieldReader& r) {
    r.ref("titleText", c.titleText);
    r.ref("button", c.button);
    // A plain value held by the cell itself, unlike the two references above.
    r.read("value", c.value);
  });
  add<SDDataCell>("SDDataCell", [](SDDataCell& c, FieldReader& r) {
    r.ref("titleText", c.titleText);
    r.ref("saleText", c.saleText);
    r.ref("favText", c.favText);
    r.ref("dowText", c.dowText);
    r.ref("authorText", c.authorText);
    r.ref("cover", c.cover);
    r.ref("button", c.button);
  });
  add<SDDetailPage>("SDDetailPage", [](SDDetailPage& p, FieldReader& r) {
    // The page's link back to the list; SDMain finds the page the other way through
    // SDDetailPage::instance.
    r.ref("sDMain", p.sDMain);
    r.ref("titleText", p.titleText);
    r.ref("diaText", p.diaText);
    r.ref("authorText", p.authorText);
    r.ref("saleText", p.saleText);
    r.ref("descText", p.descText);
    r.ref("favText", p.favText);
    r.ref("updateText", p.updateText);
    r.ref("cover", p.cover);
    r.ref("backButton", p.backButton);
    r.ref("downloadButton", p.downloadButton);
    r.ref("delButton", p.delButton);
    r.ref("favButton", p.favButton);
    r.ref("priButton", p.priButton);
    r.ref("quaButton", p.quaButton);
    r.ref("rectTransform", p.rectTransform);
  });
  // The editors' upload panel and the menu's stock-ship fetch talk to the same service.
  add<ShipUploader>("ShipUploader", [](ShipUploader& u, FieldReader& r) {
    r.ref("uploadButton", u.uploadButton);
    r.ref("cancelButton", u.cancelButton);
    r.ref("priButton", u.priButton);
    r.read("isAssembler", u.isAssembler);
    r.ref("titleInput", u.titleInput);
    r.ref("diamond_input", u.diamond_input);
    r.ref("description_input", u.description_input);
    r.ref("cover", u.cover);
    // The document holds a path while the member holds a sprite, so the string goes through
    // loadSprite on its way in.
    r.readWith<std::string>(
        "nullSprite", [&u](const std::string& path) { u.nullSprite = engine::ui::Image::loadSprite(path); });
    r.ref("rectTransform", u.rectTransform);
  });
  // No reader is passed, so this component takes no fields from the document.
  add<DownloadDefaultShip>("DownloadDefaultShip");
}

}  // namespace game
