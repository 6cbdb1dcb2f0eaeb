// GroupDpart: a part made of parts (and other groups) under one empty scene object, so the
// editors move, colour, mirror, copy, save and load them as one. It owns its children.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/Dparts/Dpart.h"

namespace game {

class GroupDpart : public Dpart {
 public:
  GroupDpart(int id, engine::GameObject* parentObject);

  // Makes the group's empty model object under the parent given at construction.
  void initGroupDpart(std::string name);
  // Appends the child (taking it) and points its group at this one.
  Dpart* addGroupChildrens(std::unique_ptr<Dpart> child);
  Dpart* getChild(int index) const { return groupChildrens.at(index).get(); }
  int getChildCount() const { return static_cast<int>(groupChildrens.size()); }
  void changeChindrenDparts(const std::function<void(Dpart&)>& action) const;
  // Recentres the children on the group origin; the group object itself stays.
  void resizeCenterPoint();
  // Pairwise material and colour copy between two groups of the same structure.
  static void syncMirrorMaterial(const Dpart* orgDpart, Dpart* needMirrorDpart);

  void setLayer(int layer) override;
  void syncMirrorTransform(Dpart* orgDpart, Dpart* needMirrorDpart) override;
  void onLateFrame() override;
  void setMaterial(MaterialPtr material) override;
  void setColor(glm::vec4 color, int part) override;
  void setOutline(bool enable) override;
  void closeCollider(bool isClose) override;
  glm::vec3 getColliderClosestPoint(glm::vec3 point) const override;
  std::unique_ptr<Dpart> clone(engine::GameObject* parentObject) const override;
  void onBuilderModeCreate() override;
  Json& onBuilderModeSave(Json& writer, std::vector<std::string>& usedMeshPoints) const override;
  void onBuilderModeLoad(const Json& dpartData, DpartsEngine& dpartsEngine) override;
  void clear() override;

  std::vector<std::unique_ptr<Dpart>> groupChildrens;
  engine::Handle<engine::Transform> groupsParent;
};

}  // namespace game
