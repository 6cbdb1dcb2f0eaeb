// Document readers of the builder scene's components; they take no fields.
#include "game/Builder/BuilderComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Builder/Builder.h"
#include "game/Builder/BuilderInput.h"
#include "game/Builder/BuilderSprites.h"

namespace game {

void registerBuilderComponentTypes() {
  BuilderSprites::install();
  engine::ComponentTypes::add<Builder>(
      "Builder", std::function<void(Builder&, engine::FieldReader&)>([](Builder&, engine::FieldReader&) {}));
  engine::ComponentTypes::add<BuilderInput>(
      "BuilderInput",
      std::function<void(BuilderInput&, engine::FieldReader&)>([](BuilderInput&, engine::FieldReader&) {}));
}

}  // namespace game
