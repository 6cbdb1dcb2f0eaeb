// ITutorial: the overlay of a running tutorial, the root of a tutorial template whose children are
// its steps. The statics carry the tutorial from scene to scene: the builder, the sea and the
// assembler each rebuild the overlay at the current step.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class ITutorialStep;

class ITutorial : public engine::Component {
 public:
  static engine::Handle<ITutorial> instance;
  static int tutorialStep;          // -1: no tutorial runs
  static std::string tutorialName;  // empty: none
  static bool orgIsCareer;          // the player's career setting, given back at the end

  std::string abbreviation;   // prefix of the step text keys
  bool isOpen3DView = false;  // the builder's parts view while the overlay shows there
  bool debug = false;
  int debugStep = 0;
  std::vector<engine::Handle<ITutorialStep>> steps;
  int stepCount = 0;
  engine::Handle<engine::GameObject> sketchMap;  // the builder's "SketchMap", or none

  // Saves the settings with career set to isCareer (the player's own setting kept beside it) and
  // loads the tutorial's first scene at step 0.
  static void start(const std::string& sence, bool isCareer, const std::string& tutorialName);
  // What a scene switch of the tutorial's road does to the counter: one on while a tutorial runs.
  static void raiseStep();
  static bool isRunning() { return tutorialStep >= 0 && !tutorialName.empty(); }
  // The template and picture folders and the text table of this platform.
  static std::string templatePath(const std::string& name);
  static std::string picturePath(const std::string& name);
  static const char* textTable();

  void onNextStepClick();
  void onFinishClick();
  void showSketchMap(const std::string& name);
  void hideSketchMap();
  // Step i's text key: abbreviation + ".step" + i.
  std::string stepKey(int i) const;

  void start() override;
  void onDestroy() override;

 private:
  void showStep(int i, bool shown);
};

}  // namespace game
