/*
 * Ties widget type names in documents to C++ component types and to the code that fills their
 * fields. registerUiWidgetTypes() first publishes the drawn sprites, then hands
 * engine::ComponentTypes one name and one reader per widget. A reader gets the component and a
 * FieldReader and copies fields across by key; the sprite() and font() helpers turn a path into a
 * loaded resource on the way. The registration has to run before a document that uses these names
 * is loaded.
 */
#include "game/Utils/UiWidgetTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Font.h"
#include "game/Pooler/Gui/IPressButton.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/CameraMove.h"
#include "game/Utils/GameInputs.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IFilePicker.h"
#include "game/Utils/IFontCheck.h"
#include "game/Utils/IFps.h"
#include "game/Utils/IGridScrollView.h"
#include "game/Utils/IJoystick.h"
#include "game/Utils/ILangImage.h"
#include "game/Utils/ILangText.h"
#include "game/Utils/IMultValueButton.h"
#include "game/Utils/IProgressbar.h"
#include "game/Utils/IScrollView.h"
#include "game/Utils/ISettingButton.h"
#include "game/Utils/ISwitchImageTextButton.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IZoomBar.h"
#include "game/Utils/ScientificView.h"
#include "game/Utils/UiSprites.h"

namespace game {
namespace {

using engine::FieldReader;
using namespace Vornak;

// Callers name T explicitly, which lets a plain lambda convert to the std::function. A type with
// no fields to read leaves the argument out and registers an empty function.
template <class T>
void add(const char* name, std::function<void(T&, FieldReader&)> read = {}) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

// When the key yields no path, out is left alone and the widget keeps whatever sprite it had.
void sprite(FieldReader& r, std::string_view key, engine::ui::SpritePtr& out) {
  std::string path;
  if (r.read(key, path)) out = engine::ui::Image::loadSprite(path);
}

// Works as sprite() does, but the path goes to the font loader.
void font(FieldReader& r, std::string_view key, engine::ui::FontPtr& out) {
  std::string path;
  if (r.read(key, path)) out = engine::ui::Font::load(path);
}

}  // namespace

void registerUiWidgetTypes() {
  // Comes first so that the "UI/" images are already published when a reader later asks
  // loadSprite() for one of them.
  UiSprites::install();
  // Here and below, ref() links a field to something else in the document, such as a label's Text
  // handle, while read() takes a value written in place, such as a string or a list of strings.
  add<AlertBox>("AlertBox", [](AlertBox& a, FieldReader& r) {
    r.ref("msg", a.msg);
    r.ref("confirm", a.confirm);
    r.ref("cancel", a.cancel);
    r.ref("confirmButton", a.confirmButton);
    r.ref("cancelButton", a.cancelButton);
  });
  // The document key is "update"; the member carries a trailing underscore, so the two differ.
  add<IToast>("IToast", [](IToast& t, FieldReader& r) { r.read("update", t.update_); });
  add<IConfigBox>("IConfigBox");
  add<IFilePicker>("IFilePicker", [](IFilePicker& p, FieldReader& r) {
    r.ref("titleText", p.titleText);
    r.ref("pathText", p.pathText);
    r.ref("filterText", p.filterText);
    r.ref("confirmText", p.confirmText);
    r.ref("cancelText", p.cancelText);
    r.ref("folderList", p.folderList);
    r.ref("fileList", p.fileList);
    r.ref("confirmButton", p.confirmButton);
    r.ref("cancelButton", p.cancelButton);
  });
  add<IScrollView>("IScrollView", [](IScrollView& s, FieldReader& r) {
    r.read("perRowCellCount", s.perRowCellCount);
    r.read("perCellHeight", s.perCellHeight);
  });
  // Keys are matched as text, so they have to agree with the documents letter for letter,
  // "cellWith" included. Renaming a member is harmless to documents as long as its key string
  // stays.
  add<IGridScrollView>("IGridScrollView", [](IGridScrollView& g, FieldReader& r) {
    r.read("maxCellCount", g.maxCellCount);
    r.read("cellWith", g.cellWith);
    r.read("cellHeight", g.cellHeight);
    r.read("colCount", g.colCount);
    r.read("cellTemplate", g.cellTemplate);
    r.read("clickColor", g.clickColor);
  });
  // The two sprites go through sprite(), because the document holds a path where the component
  // holds a loaded image.
  add<IChangeImageButton>("IChangeImageButton", [](IChangeImageButton& b, FieldReader& r) {
    r.read("value", b.value);
    r.read("manualChangeImagel", b.manualChangeImagel);
    sprite(r, "trueSprite", b.trueSprite);
    sprite(r, "falseSprite", b.falseSprite);
  });
  add<ISettingButton>("ISettingButton", [](ISettingButton& b, FieldReader& r) {
    r.ref("buttonText", b.buttonText);
    r.ref("button", b.button);
    r.read("valueTure", b.valueTure);
    r.read("valueFalse", b.valueFalse);
    r.read("value", b.value);
  });
  add<IMultValueButton>("IMultValueButton", [](IMultValueButton& b, FieldReader& r) {
    r.read("values", b.values);
    r.ref("buttonText", b.buttonText);
    r.ref("button", b.button);
  });
  add<ISwitchImageTextButton>("ISwitchImageTextButton", [](ISwitchImageTextButton& b, FieldReader& r) {
    sprite(r, "imageSprite", b.imageSprite);
    sprite(r, "showTextSprite", b.showTextSprite);
    r.read("showString", b.showString);
  });
  add<IProgressbar>("IProgressbar", [](IProgressbar& p, FieldReader& r) {
    r.read("percent", p.percent);
    r.ref("bar", p.bar);
    r.ref("text", p.text);
  });
  // The table is "table" in documents: "type" is the component's own type name there.
  add<ILangText>("ILangText", [](ILangText& t, FieldReader& r) { r.read("table", t.type); });
  // The list's positions carry meaning: an empty path still adds a null entry, so later sprites
  // keep their index. For example, "UI/panel", "" and "UI/knob" give three entries with a null in
  // the middle. Entries are appended to whatever langSprite already holds.
  add<ILangImage>("ILangImage", [](ILangImage& l, FieldReader& r) {
    std::vector<std::string> paths;
    if (r.read("langSprite", paths))
      for (const std::string& p : paths)
        l.langSprite.push_back(p.empty() ? nullptr : engine::ui::Image::loadSprite(p));
  });
  add<ScientificView>("ScientificView",
                      [](ScientificView& s, FieldReader& r) { r.ref("countText", s.countText); });
  add<IFps>("IFps", [](IFps& f, FieldReader& r) { r.read("fpsMeasuringDelta", f.fpsMeasuringDelta); });
  add<IFontCheck>("IFontCheck", [](IFontCheck& f, FieldReader& r) {
    font(r, "orgFont", f.orgFont);
    font(r, "toFont", f.toFont);
  });
  // Shares its two sprite keys with IChangeImageButton but has no "value" key here.
  add<IPressButton>("IPressButton", [](IPressButton& b, FieldReader& r) {
    sprite(r, "trueSprite", b.trueSprite);
    sprite(r, "falseSprite", b.falseSprite);
  });
  add<IJoystickV1>("IJoystickV1",
                   [](IJoystickV1& j, FieldReader& r) { r.ref("buttonRectTrans", j.buttonRectTrans); });
  // Registered by name alone: a document can place it, but none of its fields are read here,
  // unlike IJoystickV1 with its buttonRectTrans.
  add<IJoystickV2>("IJoystickV2");
  add<IZoomBar>("IZoomBar", [](IZoomBar& z, FieldReader& r) {
    r.ref("camera3DTrans", z.camera3DTrans);
    r.ref("camera2D", z.camera2D);
    r.ref("camera3D", z.camera3D);
    r.read("zoomSpeed2D", z.zoomSpeed2D);
    r.read("minOrthoSize", z.minOrthoSize);
    r.read("maxOrthoSize", z.maxOrthoSize);
    r.read("enableDebugLogs", z.enableDebugLogs);
    r.read("enableGizmos", z.enableGizmos);
    r.read("gizmoColor", z.gizmoColor);
  });
  // minOrthoSize and maxOrthoSize are also keys of IZoomBar; each component reads its own pair, so
  // a document that uses both widgets must set the limits on both.
  add<CameraMove>("CameraMove", [](CameraMove& c, FieldReader& r) {
    r.read("moveSpeed", c.moveSpeed);
    r.read("scrollSpeed", c.scrollSpeed);
    r.read("minOrthoSize", c.minOrthoSize);
    r.read("maxOrthoSize", c.maxOrthoSize);
    r.read("enableDebug", c.enableDebug);
  });
  // Needs an entry even without fields, since the name is what ties a document's component to the
  // class.
  add<GameInputs>("GameInputs");
}

}  // namespace game
