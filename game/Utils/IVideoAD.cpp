/*
 * Stores the listener before asking KestruneAndroidEnter for a video, so that a report always
 * finds the listener of the latest request.
 */
#include "game/Utils/IVideoAD.h"

#include "game/Utils/KestruneAndroidEnter.h"

namespace game {

engine::Handle<IVideoAD> IVideoAD::instance;
bool IVideoAD::isScientific = false;

void IVideoAD::start() { instance = this; }

void IVideoAD::onDestroy() {
  // A component already replaced as instance leaves its successor registered.
  if (instance.get() == this) instance = {};
}

void IVideoAD::showVideoAD(bool isSci, std::function<void()> listener) {
  isScientific = isSci;
  action = std::move(listener);
  KestruneAndroidEnter::CallShowVideoAd(isScientific);
}

void IVideoAD::onVideoAdCallBack(const std::string& isSci) {
  isScientific = isSci == "1";
  // A copy: the listener may ask for the next video.
  if (std::function<void()> run = action) run();
}

}  // namespace game
