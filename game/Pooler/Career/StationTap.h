// A tap on a station or a station component in the 3D view: the sea scene's context button
// with Modify, delete and cancel, and the outline while the object is selected.
//
//   onPoolerClick              takes the context button ("Modify"), outline on
//   onButton1Click (Modify)    the editing tool on the object; the context button closes
//   onDeleteClick              asks first; yes runs onDeleteConfirmButtonClick
//   onCancelClick              outline off
// The default station and its components are neither edited nor deleted, the main station is
// not deleted (the world would lose its spawn and the builder its stock), and nothing is
// edited or deleted while a placing or editing tool is open.
//
// The colliders and the station tag sit on the shape objects below the object carrying the
// Station or StationComponent; each such shape gets a StationClickRelay, so the tap that hits
// it reaches its owner.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Pooler/PoolerClickTarget.h"

namespace engine {
class GameObject;
class Outline;
}  // namespace engine

namespace game {

class StationTapTarget : public PoolerClickTarget {
 public:
  static constexpr const char* kModifyKey = "Modify";
  static constexpr const char* kDefaultNotEditedKey = "The default station cannot be edited";
  static constexpr const char* kDefaultNotDeletedKey = "The default station cannot be deleted";
  static constexpr const char* kMainNotDeletedKey = "The main station cannot be deleted";
  static constexpr const char* kDeleteQuestionKey = "Are you sure to delete it? Material will not return";
  static constexpr const char* kToolOpenKey = "Finish the placement first.";
  static constexpr int kToastFrames = 100;

  engine::Handle<engine::Outline> outline;

  void onPoolerClick() override;
  void onButton1Click();
  void onDeleteClick();
  void onDeleteConfirmButtonClick();
  void onCancelClick();
  void showOutline(bool on);
  bool isOutlineShown() const;

 protected:
  virtual engine::Component& tapOwner() = 0;
  virtual bool isDefaultTap() const = 0;
  // The toast key that keeps the object from being deleted; null when it may go.
  virtual const char* deleteRefusal() const { return isDefaultTap() ? kDefaultNotDeletedKey : nullptr; }
  virtual void addModifyTool() = 0;
  // Destroys what a confirmed delete takes away.
  virtual void destroyTapped() = 0;
  // At start: the outline (off) and the relays on the tagged shapes.
  void prepareTap();
};

// On a tagged shape object: hands its taps to the station or component it belongs to.
class StationClickRelay : public engine::Component, public PoolerClickTarget {
 public:
  Kind kind = Kind::Station;

  Kind clickKind() const override { return kind; }
  void onPoolerClick() override;
  void setTarget(engine::Component& owner, PoolerClickTarget& target);

  // Every object tagged "station" with a collider below owner, down to (not into) another
  // station or component, gets a relay to target.
  static void relayFrom(engine::Component& owner, PoolerClickTarget& target);

 private:
  engine::Handle<engine::Component> owner_;
  PoolerClickTarget* target_ = nullptr;  // owner_'s; used only while owner_ lives
};

}  // namespace game
