// The coin ("diamond") view: the account's balance from the account service, shown as a whole
// number, and a button that opens the help page about coins.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Utils/taptap/AsyncTask.h"

namespace game {

class DiamondView : public engine::Component {
 public:
  // The coin view on screen, none when there is none.
  static engine::Handle<DiamondView> instance;

  engine::Handle<engine::ui::Text> diamondCountText;
  engine::Handle<engine::ui::Button> addButton;

  // Fetches the balance and shows it; a coin text that is not a number leaves the shown count.
  void UpdateDiamondCount();
  // The balance, 0 on any failure; fails only when the service's coin text is not a number.
  // Also stored in GameSetting::diamonds (not saved).
  static std::shared_ptr<Task<float>> GetUserCoin();

  // "0" format: the nearest whole number, halves away from zero (12.6 "13", 2.5 "3", 0.4 "0").
  static std::string formatCount(float balance);
  // The whole text as a decimal number, whatever the locale; nullopt otherwise.
  static std::optional<double> parseCoin(const std::string& text);

  void start() override;
  void onDestroy() override;

 private:
  static engine::Routine updateRoutine(DiamondView* self);
  static engine::Routine coinRoutine(std::shared_ptr<Task<float>> task);
};

}  // namespace game
