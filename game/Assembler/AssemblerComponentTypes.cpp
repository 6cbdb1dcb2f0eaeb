/*
 * Ties the assembler's components to the names used for them in scene documents. One call installs
 * the sprites, gives DpartChild its outline factory, registers a field reader for each component
 * type, and last hands the pause menu the function that opens the render settings. In the readers,
 * r.ref fills handles to other objects or components and r.read fills plain numbers. A type with
 * an empty reader is registered by its name alone.
 */
#include "game/Assembler/AssemblerComponentTypes.h"

#include <functional>

#include "engine/effects/Outline.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/ColorWheel.h"
#include "game/Assembler/ArcDrawer.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/AssemblerCamera.h"
#include "game/Assembler/AssemblerHierarchy.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Assembler/AssemblerPCInput.h"
#include "game/Assembler/AssemblerSprites.h"
#include "game/Assembler/AssemblerWeightCenterSphere.h"
#include "game/Assembler/Attribute/AssemblerColorSelector.h"
#include "game/Assembler/Attribute/AttributeColor.h"
#include "game/Assembler/RenderSetting.h"
#include "game/Dparts/DpartChild.h"
#include "game/Pooler/Gui/PoolerMenu.h"

namespace game {

// The name strings and field strings are the keys looked up in the documents, so renaming a C++
// member does not call for a new string, but changing a string needs the same change in the
// documents.
void registerAssemblerComponentTypes() {
  AssemblerSprites::install();
  // Part meshes carry a switched-off outline that selection turns on.
  DpartChild::setOutlineFactory(
      [](engine::GameObject& o, glm::vec4 color, float width) -> engine::Component* {
        // The outline is disabled before it is returned, so a new mesh does not show as selected.
        // The caller gets it as a plain Component and can switch it without knowing the Outline
        // type.
        auto* outline = o.addComponent<engine::Outline>(color, width);
        outline->setEnabled(false);
        return outline;
      });
  engine::ComponentTypes::add<Assembler>(
      "Assembler", std::function<void(Assembler&, engine::FieldReader&)>(
                       [](Assembler& a, engine::FieldReader& r) { r.ref("dpartPlane", a.dpartPlane); }));
  // A camera set here wins over the main camera, which AssemblerInput::start() takes only when the
  // handle is empty.
  engine::ComponentTypes::add<AssemblerInput>(
      "AssemblerInput",
      std::function<void(AssemblerInput&, engine::FieldReader&)>(
          [](AssemblerInput& a, engine::FieldReader& r) { r.ref("camera3D", a.camera3D); }));
  engine::ComponentTypes::add<AssemblerCamera>("AssemblerCamera",
                                               std::function<void(AssemblerCamera&, engine::FieldReader&)>(
                                                   [](AssemblerCamera& c, engine::FieldReader& r) {
                                                     // Left unset, this is filled by
                                                     // AssemblerCamera::start() from the camera on its
                                                     // own object.
                                                     r.ref("camera3D", c.camera3D);
                                                     // The stick has no such fallback: without it
                                                     // AssemblerCamera::update() skips the stick turn,
                                                     // and the other controls still work.
                                                     r.ref("joystick", c.joystick);
                                                     // Scales the keyboard movement and the mouse turn;
                                                     // the stick, the wheel and the two-finger drag do
                                                     // not use it.
                                                     r.read("speed", c.speed);
                                                   }));
  engine::ComponentTypes::add<AssemblerPCInput>("AssemblerPCInput",
                                                std::function<void(AssemblerPCInput&, engine::FieldReader&)>(
                                                    [](AssemblerPCInput&, engine::FieldReader&) {}));
  // Only the list content comes from the document; AssemblerHierarchy::start() finds the parts map
  // by name. Without cellParent no rows are made.
  engine::ComponentTypes::add<AssemblerHierarchy>(
      "AssemblerHierarchy",
      std::function<void(AssemblerHierarchy&, engine::FieldReader&)>(
          [](AssemblerHierarchy& h, engine::FieldReader& r) { r.ref("cellParent", h.cellParent); }));
  engine::ComponentTypes::add<RenderSetting>(
      "RenderSetting",
      std::function<void(RenderSetting&, engine::FieldReader&)>([](RenderSetting&, engine::FieldReader&) {}));
  engine::ComponentTypes::add<AttributeColor>("AttributeColor",
                                              std::function<void(AttributeColor&, engine::FieldReader&)>(
                                                  [](AttributeColor& c, engine::FieldReader& r) {
                                                    r.ref("part1", c.part1);
                                                    r.ref("part2", c.part2);
                                                    r.ref("userdColorGridTrans", c.userdColorGridTrans);
                                                    r.ref("materialsGridTrans", c.materialsGridTrans);
                                                  }));
  engine::ComponentTypes::add<AssemblerColorSelector>(
      "AssemblerColorSelector",
      std::function<void(AssemblerColorSelector&, engine::FieldReader&)>(
          [](AssemblerColorSelector& s, engine::FieldReader& r) { r.ref("wheel", s.wheel); }));
  // An engine type registered along with the game's own, as it has no fields to read here.
  engine::ComponentTypes::add<engine::ui::ColorWheel>(
      "ColorWheel", std::function<void(engine::ui::ColorWheel&, engine::FieldReader&)>(
                        [](engine::ui::ColorWheel&, engine::FieldReader&) {}));
  engine::ComponentTypes::add<ArcDrawer>("ArcDrawer", std::function<void(ArcDrawer&, engine::FieldReader&)>(
                                                          [](ArcDrawer& a, engine::FieldReader& r) {
                                                            // These are plain values rather than references,
                                                            // hence read and not ref.
                                                            r.read("lineWidth", a.lineWidth);
                                                            r.read("segments", a.segments);
                                                          }));
  engine::ComponentTypes::add<AssemblerWeightCenterSphere>(
      "AssemblerWeightCenterSphere", std::function<void(AssemblerWeightCenterSphere&, engine::FieldReader&)>(
                                         [](AssemblerWeightCenterSphere& s, engine::FieldReader& r) {
                                           r.ref("dpartParent", s.dpartParent);
                                         }));
  engine::ComponentTypes::add<AssemblerDirectionalLight>(
      "AssemblerDirectionalLight",
      std::function<void(AssemblerDirectionalLight&, engine::FieldReader&)>(
          [](AssemblerDirectionalLight& l, engine::FieldReader& r) { r.ref("cameraMain", l.cameraMain); }));
  // The render settings exist in this build: the pause menu offers them.
  PoolerMenu::showRenderSetting = &RenderSetting::showPanel;
}

}  // namespace game
