#include "game/Assembler/AssemblerComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/AssemblerSprites.h"
#include "game/Assembler/RenderSetting.h"
#include "game/Pooler/Gui/PoolerMenu.h"

namespace game {

void registerAssemblerComponentTypes() {
  AssemblerSprites::install();
  engine::ComponentTypes::add<Assembler>(
      "Assembler", std::function<void(Assembler&, engine::FieldReader&)>(
                       [](Assembler& a, engine::FieldReader& r) { r.ref("dpartPlane", a.dpartPlane); }));
  engine::ComponentTypes::add<RenderSetting>(
      "RenderSetting",
      std::function<void(RenderSetting&, engine::FieldReader&)>([](RenderSetting&, engine::FieldReader&) {}));
  // The render settings exist in this build: the pause menu offers them.
  PoolerMenu::showRenderSetting = &RenderSetting::showPanel;
}

}  // namespace game
