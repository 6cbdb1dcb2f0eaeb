// IToast: the scene's one-line message strip, shown until hidden or for a number of frames.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game::Vornak {

class IToast : public engine::Component {
 public:
  static engine::Handle<IToast> instance;

  bool update_ = false;  // "update" in documents: the per-frame countdown runs only when set
  engine::Handle<engine::ui::Text> toastText;  // the text of child 0, taken at creation
  int showTime = 0;                            // frames asked for by the last timed show; 0 untimed
  int timeStack = 0;                           // frames left

  // Texts go through the "menu" table; a timed toast hides at the (time + 1)-th frame step.
  void show(const std::string& str);
  void show(const std::string& str, int time);
  void showWithoutILang(const std::string& str);
  void showWithoutILang(const std::string& str, int time);
  // A message that outlives a scene change: the next toast created (the next scene's) shows it.
  static void showInNextScene(const std::string& str, int time);
  static void cancelNextScene();
  // Ignored while a timed toast counts down.
  void hide();
  bool isShown() const;

  void awake() override;
  void update() override;

 private:
  void present(const std::string& text, int time);

  struct Pending {
    std::string key;
    int time = 0;
  };
  static std::optional<Pending> nextScene_;
};

}  // namespace game::Vornak
