// The rewarded video advert: asks the activity for a video and runs the listener when the
// activity reports back (onVideoAdCallBack, "1" for a science reward). The listener stays set
// for later reports; a report before any request runs nothing.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class IVideoAD : public engine::Component {
 public:
  static engine::Handle<IVideoAD> instance;
  static bool isScientific;
  std::function<void()> action;

  void showVideoAD(bool isSci, std::function<void()> listener);
  void onVideoAdCallBack(const std::string& isSci);

  void start() override;
  void onDestroy() override;
};

}  // namespace game
