// The sea scene's part panel as the run-scripts see it: its Local/Global toggle, its events and
// the few calls they make on it. The panel sets `instance` while it lives; without one nothing
// is raised and the calls do nothing.
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

namespace Vornak {
class IJoystick;
}

class PartPanel {
 public:
  // A list of handlers without arguments; a handler may remove itself or others while raised.
  class Event {
   public:
    int add(std::function<void()> handler) {
      handlers_.emplace_back(++next_, std::move(handler));
      return next_;
    }
    void remove(int id) {
      std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void raise() {
      const auto copy = handlers_;
      for (const auto& [id, fn] : copy)
        if (std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == id; }))
          fn();
    }
    size_t size() const { return handlers_.size(); }

   private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int next_ = 0;
  };

  static inline PartPanel* instance = nullptr;

  virtual ~PartPanel() = default;
  virtual void show(bool /*show*/) {}
  virtual void setCustom1ButtonText(const std::string& /*text*/) {}
  virtual void setCustom2ButtonText(const std::string& /*text*/) {}
  // The panel's three joysticks (null without a panel); scripts take them at their start.
  virtual Vornak::IJoystick* GetJoystick1() const { return nullptr; }
  virtual Vornak::IJoystick* GetJoystick2() const { return nullptr; }
  virtual Vornak::IJoystick* GetJoystick3() const { return nullptr; }

  Event OnSelected, OnCustom1ButtonClick, OnCustom2ButtonClick, OnCancelButtonClick, OnCancelByHitOther;
};

}  // namespace game
