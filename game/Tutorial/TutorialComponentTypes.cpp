/*
 * Registers the tutorial components by name, most with a function that copies document fields into
 * their members, so that documents can create them. It also links the assembler's scene selector
 * to the tutorial counter.
 */
#include "game/Tutorial/TutorialComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Assembler/AssemblerSenceSelector.h"
#include "game/Tutorial/ITutorial.h"
#include "game/Tutorial/ITutorialCreator.h"
#include "game/Tutorial/ITutorialSlide.h"
#include "game/Tutorial/ITutorialStep.h"
#include "game/Tutorial/ITutorialTrackMap.h"
#include "game/Tutorial/Tutorial.h"

namespace game {
namespace {

using engine::FieldReader;

// T has to be named at each call, as it cannot be deduced from a lambda. A type without document
// fields omits read and passes an empty function.
template <class T>
void add(const char* name, std::function<void(T&, FieldReader&)> read = {}) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

}  // namespace

void registerTutorialComponentTypes() {
  // A function pointer lets the selector raise the step through its own static member.
  AssemblerSenceSelector::raiseTutorialStep = &ITutorial::raiseStep;
  add<ITutorial>("ITutorial", [](ITutorial& t, FieldReader& r) {
    r.read("abbreviation", t.abbreviation);
    r.read("isOpen3DView", t.isOpen3DView);
    r.read("debug", t.debug);
    r.read("debugStep", t.debugStep);
  });
  add<ITutorialStep>("ITutorialStep", [](ITutorialStep& s, FieldReader& r) {
    r.read("sketchMap", s.sketchMap);
    r.read("sketchMapName", s.sketchMapName);
    r.read("jumpToPooler", s.jumpToPooler);
    r.read("jumpToBuilder", s.jumpToBuilder);
    r.read("IGotIt", s.IGotIt);
  });
  add<ITutorialSlide>("ITutorialSlide", [](ITutorialSlide& s, FieldReader& r) {
    r.read("horizontal", s.horizontal);
    r.read("distance", s.distance);
    r.read("speed", s.speed);
  });
  add<ITutorialTrackMap>("ITutorialTrackMap",
                         [](ITutorialTrackMap& m, FieldReader& r) { r.read("worldPos", m.worldPos); });
  add<ITutorialCreator>("ITutorialCreator");
  add<Tutorial>("Tutorial", [](Tutorial& t, FieldReader& r) {
    r.ref("textTutorialButton", t.textTutorialButton);
    // Uses the same table as Tutorial::start(), so a row's field name and handle stay together.
    for (const Tutorial::Entry& entry : Tutorial::kTutorials) r.ref(entry.field, t.*entry.button);
  });
}

}  // namespace game
