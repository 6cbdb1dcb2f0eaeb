// The magnet part's layer and its release button.
#include "game/Dparts/RunScripts/MagneticConnectorRS.h"

#include "engine/core/GameObject.h"
#include "game/Dparts/RunScripts/MagneticConnector.h"
#include "game/Dparts/RunScripts/PartPanel.h"

namespace game {

void MagneticConnectorRS::start() {
  if (!inPlay()) return;
  if (MagneticConnector* magnet = magneticConnector.get()) magnet->gameObject()->setLayer(MAGNET_LAYER);
  if (PartPanel* panel = PartPanel::instance)
    custom1Sub_ = panel->OnCustom1ButtonClick.add([this] { OnCustom1ButtonClick(); });
}

void MagneticConnectorRS::onDestroy() {
  if (PartPanel* panel = PartPanel::instance; panel && custom1Sub_)
    panel->OnCustom1ButtonClick.remove(custom1Sub_);
  custom1Sub_ = 0;
}

// Any press releases: the button does not look at which part is selected.
void MagneticConnectorRS::OnCustom1ButtonClick() {
  if (MagneticConnector* magnet = magneticConnector.get()) magnet->Detach();
}

}  // namespace game
