/*
 * Makes the mod screen's component known to the document reader, with a reader that links its
 * scroll view, image, texts and buttons to objects in the scene.
 */
#include "game/ModManager/ModComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/ModManager/ModSence.h"

namespace game {

void registerModComponentTypes() {
  // The component name and the field names are part of the document format, odd spelling included:
  // correcting one here alone would leave existing documents without a match. The lambda is
  // wrapped in a std::function explicitly to give add that exact type.
  engine::ComponentTypes::add<ModSence>("ModSence", std::function<void(ModSence&, engine::FieldReader&)>(
                                                        [](ModSence& s, engine::FieldReader& r) {
                                                          r.ref("modsScrollView", s.modsScrollView);
                                                          r.ref("previewImage", s.previewImage);
                                                          r.ref("infoText", s.infoText);
                                                          r.ref("describeText", s.describeText);
                                                          r.ref("offButtonText", s.offButtonText);
                                                          r.ref("offButton", s.offButton);
                                                          r.ref("moreButton", s.moreButton);
                                                          r.ref("uploadButton", s.uploadButton);
                                                        }));
}

}  // namespace game
