// The links of a link piece, made once per run.
#include "game/Dparts/RunScripts/LinkRS.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/RunScripts/SimulateParentFollow.h"
#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

void LinkRS::start() {
  if (inPlay()) engine::startRoutine(this, DelayedStart());
}

engine::Routine LinkRS::DelayedStart() {
  for (int i = 0; i < startDelayFrames; ++i) co_await engine::nextFrame();
  // Checked again after the wait, since the mode or this script's enabled state may have changed
  // in those frames.
  if (!inPlay() || !enabled()) co_return;
  const DpartParent* owner = gameObject()->getComponentInParent<DpartParent>(true);
  const Dpart* part = owner ? owner->getDpart() : nullptr;
  const MainSubmarine* sub = MainSubmarine::instance.get();
  // A part with no links ends here, before the walk over the whole submarine.
  if (!part || part->linkedUid.empty() || !sub) co_return;
  for (DpartParent* other : sub->gameObject()->getComponentsInChildren<DpartParent>(true)) {
    const Dpart* linked = other->getDpart();
    // The part itself is skipped even if its own uid is listed, as it would otherwise chase its
    // own piece.
    if (!linked || linked == part ||
        std::find(part->linkedUid.begin(), part->linkedUid.end(), linked->uid) == part->linkedUid.end())
      continue;
    // The follower goes on the linked part's DpartParent object and aims at this piece, not at the
    // root of the part that owns it.
    other->gameObject()->addComponent<SimulateParentFollow>()->targetParent = transform();
  }
}

}  // namespace game
