/*
 * Registers the part components with the engine, so that model templates can name them and have
 * their flags filled from the document. DpartParent and DpartChild get field readers here, while
 * DpartShape and the run-scripts are registered by their own functions.
 */
#include "game/Dparts/DpartComponentTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/Dparts/DpartChild.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartShape.h"
#include "game/Dparts/RunScripts/RunScriptComponentTypes.h"

namespace game {

void registerDpartComponentTypes() {
  engine::ComponentTypes::add<DpartParent>(
      "DpartParent",
      std::function<void(DpartParent&, engine::FieldReader&)>([](DpartParent& p, engine::FieldReader& r) {
        r.read("isMirrorCanNegativeScale", p.isMirrorCanNegativeScale);
        // The list is created only when the field is present, which keeps a missing list apart
        // from an empty one: the first leaves the optional unset, the second holds no entries.
        if (r.has("childrens")) {
          p.childrens.emplace();
          r.refs("childrens", *p.childrens);
        }
      }));
  engine::ComponentTypes::add<DpartChild>(
      "DpartChild",
      std::function<void(DpartChild&, engine::FieldReader&)>([](DpartChild& c, engine::FieldReader& r) {
        r.read("CanChangeMaterial", c.CanChangeMaterial);
        r.read("isCombineRenderMesh", c.isCombineRenderMesh);
        r.read("isContainCollider", c.isContainCollider);
        r.read("isCombineCollider", c.isCombineCollider);
        r.read("changeColorPart", c.changeColorPart);
        r.read("maxOutlineVertexCount", c.maxOutlineVertexCount);
      }));
  DpartShape::registerType();
  // Part templates carry run-scripts on their roots.
  registerRunScriptComponentTypes();
}

}  // namespace game
