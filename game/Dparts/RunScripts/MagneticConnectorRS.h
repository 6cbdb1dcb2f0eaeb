// MagneticConnectorRS: the magnet part's run-script. In play it puts its magnet on the magnets'
// layer and releases it on any press of the part panel's custom button 1, whichever part is
// selected.
#pragma once
#include "engine/core/Handle.h"
#include "game/Dparts/RunScripts/RunScript.h"

namespace game {

class MagneticConnector;

class MagneticConnectorRS : public RunScript {
 public:
  static constexpr int MAGNET_LAYER = 17;

  engine::Handle<MagneticConnector> magneticConnector;

  void start() override;
  void onDestroy() override;
  void OnCustom1ButtonClick();

 private:
  int custom1Sub_ = 0;
};

}  // namespace game
