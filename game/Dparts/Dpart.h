// Dpart: one 3D part (hull piece, propeller, turret, imported mesh, ...). A plain object that
// describes a part and holds its model, a scene object carrying one DpartParent on the root and
// one DpartChild per mesh. Catalogue templates are Dparts without a model.
#pragma once
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "game/Dparts/DpartTypes.h"
#include "game/ModManager/ModInfo.h"
#include "game/Utils/IPoint.h"

namespace engine {
class Material;
}

namespace game {

class Dpart;
class DpartChild;
class DpartParent;
class DpartsEngine;
class GroupDpart;

// Folder of the built-in part model templates, by template name.
inline constexpr const char* DPART_MODEL_FOLDER = "Prefabs/Dparts/";

// Weak reference to a part: reads null once the part has been dropped.
template <class T = Dpart>
class DpartRefT {
 public:
  DpartRefT() = default;
  DpartRefT(std::nullptr_t) {}
  DpartRefT(T* part);
  T* get() const {
    auto p = anchor_.lock();
    return p ? static_cast<T*>(*p) : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { anchor_.reset(); }

 private:
  std::weak_ptr<Dpart* const> anchor_;
};
using DpartRef = DpartRefT<Dpart>;

class Dpart {
 public:
  using Json = engine::Json;
  using MaterialPtr = std::shared_ptr<engine::Material>;

  // Next unique id; only grows during the process.
  static int gUid;

  // New part of catalogue id `id` under `parentObject` (null for a catalogue template). No model yet.
  Dpart(int id, engine::GameObject* parentObject);
  virtual ~Dpart();
  Dpart(const Dpart&) = delete;
  Dpart& operator=(const Dpart&) = delete;

  // Stores name, card and mod, then makes the icon and, under a parent, the model.
  void initDpart(std::string dpartName, std::string attributeCardName,
                 std::shared_ptr<const ModInfo> modInfo);
  // Returns gUid and increases it.
  static int getUid();

  // --- virtual operations ---
  virtual std::string getSelfTexturePath() const;
  virtual void setLayer(int layer);
  virtual void mirrorTransform(Dpart& mirroredDpart);
  virtual void syncMirrorTransform(Dpart* orgDpart, Dpart* needMirrorDpart);
  virtual void onBuilderModeSelecting();
  virtual void onBuilderModeUnSelecting();
  virtual void onLateFrame() {}
  virtual void setMaterial(MaterialPtr material);
  virtual void setColor(glm::vec4 color, int part);
  virtual void setOutline(bool enable);
  virtual void closeCollider(bool isClose);
  virtual glm::vec3 getColliderClosestPoint(glm::vec3 point) const;
  virtual std::unique_ptr<Dpart> clone(engine::GameObject* parentObject) const;
  virtual void onBuilderModeCreate();
  virtual void onPoolerModeCreate();
  virtual Json& onBuilderModeSave(Json& writer, std::vector<std::string>& usedMeshPoints) const;
  virtual void onBuilderModeLoad(const Json& dpartData, DpartsEngine& dpartsEngine);
  virtual void clear();

  // --- accessors ---
  int getId() const { return dpartId; }
  const std::string& getName() const { return dpartName; }
  const std::string& getAttributeCardName() const { return attributeCardName; }
  const MaterialPtr& getMaterial() const { return material; }
  // Name of the material in the part-material registry; "null" when it has none there.
  std::string getMaterialName() const;
  engine::GameObject* getDpartObject() const { return dpartObject.get(); }
  engine::Transform* getDpartTrans() const { return dpartTrans.get(); }
  DpartParent* getDpartParent() const;
  int getIdentifyId() const { return identifyId; }
  void setIdentifyId(int id) { identifyId = id; }
  GroupDpart* getGroupDpart() const;
  void setGroupDpart(GroupDpart* group);
  Dpart* getMirrorDpart() const { return mirrorDpart.get(); }
  void setMirrorDpart(Dpart* partner) { mirrorDpart = partner; }  // this side only
  glm::vec4 getColor(int part) const { return color.at(part - 1); }
  bool isGroupDpart() const { return dpartId == GROUP_DPART_ID; }
  bool equal(const Dpart& other) const { return dpartId == other.dpartId; }
  int getUidValue() const { return uid; }
  const ModInfo* getModInfo() const { return modInfo.get(); }

  void setVisible(bool isVisible) { setLayer(isVisible ? DPART_LAYER : HIDDEN_DPART_LAYER); }
  // Local position, rotation and scale of the other part onto this part's model.
  void copyTransform(const Dpart& copyedDpart);
  void cancelMirrorDpart();
  // The palette's text: name, then "," and the description when there is one.
  std::string getBasicInformation() const;
  // True when a mesh with a collider holds the grid cell (at depth z + 100 of the mesh).
  bool isContainCoor(IPoint cell) const;
  // Hands the arc drawer one pair per linked part; once per selection.
  void DrawLinkedLine();
  const std::shared_ptr<const engine::Sprite>& getIconSprite() const { return iconSprite; }
  std::optional<IPoint> get2DMapCoor() const { return coor; }
  void set2DMapCoor(IPoint c) { coor = c; }
  // The outermost group's selection flag, or the part's own when it is in no group.
  bool isSelect() const;
  // Gives the part a new uid, keeping the table of uids in use in step.
  void setUid(int newUid);
  // True while a live part with a model holds `uid`.
  static bool isUidInUse(int uid);

  // --- fields, as the editors and run-scripts read them ---
  int uid;
  int dpartId;
  int identifyId = 0;
  std::string dpartName;
  engine::Handle<engine::GameObject> dpartObject;
  engine::Handle<engine::Transform> dpartTrans;
  engine::Handle<DpartParent> dpartParent;
  int dpartChildCount = 0;
  std::string iconTexturePath;
  std::shared_ptr<const engine::Sprite> iconSprite;  // null when there is no icon
  std::string attributeCardName;
  engine::Handle<engine::GameObject> gameParentObject;
  std::optional<IPoint> coor;  // grid cell under the part, set by the sea scene
  std::string materialName;    // kept for the record layout; nothing reads it
  std::array<glm::vec4, 2> color{glm::vec4(0.0f), glm::vec4(0.0f)};
  MaterialPtr material;
  DpartRef mirrorDpart;
  bool isSelecting = false;
  bool temporary = false;  // a loader sets it to stop the record's mirror flag making a partner
  std::shared_ptr<const ModInfo> modInfo;
  bool isMod = false;
  std::vector<int> linkedUid;
  bool drawArc = false;
  std::string meshPoint;  // mesh key of an imported mesh; empty when none

 protected:
  // Builds the model object (mod asset, imported mesh or built-in template); null when none.
  virtual engine::GameObject* makeModel();
  // Places a made model under the parent and binds DpartParent and DpartChild to this part.
  void bindModel(engine::GameObject* model);
  void loadIcon();
  static MaterialPtr brushMaterial();
  // Every DpartChild of the model in the parent's order, skipping gone ones.
  template <class Fn>
  void forEachChild(Fn&& fn) const;

 private:
  template <class T>
  friend class DpartRefT;
  void registerUid();
  void unregisterUid();

  DpartRefT<GroupDpart> groupDpart_;
  bool uidRegistered_ = false;
  std::shared_ptr<Dpart* const> anchor_;
};

template <class T>
DpartRefT<T>::DpartRefT(T* part) {
  if (part) anchor_ = static_cast<const Dpart*>(part)->anchor_;
}

}  // namespace game
