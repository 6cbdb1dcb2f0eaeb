// Thumbnails and the whole-file group loader of the assembler.
#include "game/Assembler/AssemblerUtils.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "game/Assembler/Assembler.h"
#include "game/Dparts/GroupDpart.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

std::shared_ptr<engine::Texture2D> AssemblerUtils::createGameObjectThumbnailImage(engine::GameObject* object,
                                                                                  engine::Camera* camera,
                                                                                  const std::string& savePath,
                                                                                  const engine::Rect& rect) {
  std::shared_ptr<engine::Texture2D> picture =
      AssemblyThumbnail::createGameObjectThumbnailImage(object, camera, rect);
  if (!picture) return nullptr;
  const size_t slash = savePath.find_last_of('/');
  // The slash stays in the folder name: "a/b/c.thu" creates "a/b/". A path without a slash names
  // no folder, so the step is skipped.
  if (slash != std::string::npos) IUtils::createFolder(savePath.substr(0, slash + 1));
  // A failed write drops the rendered picture too, so a non-null result also tells the caller that
  // saveTexture2D2SD reported success for savePath.
  if (!IUtils::saveTexture2D2SD(picture.get(), savePath)) {
    Log::input().warn("thumbnail not written: " + savePath);
    return nullptr;
  }
  return picture;
}

std::shared_ptr<engine::Texture2D> AssemblerUtils::createDpartThumbnailImage(DpartsEngine& container,
                                                                             const std::string& fileFullName,
                                                                             const std::string& savePath,
                                                                             const std::string& name) {
  engine::GameObject* parent = Assembler::preShotParent.get();
  engine::Camera* camera = Assembler::preShotCamera.get();
  if (!parent || !camera) {
    Log::input().warn("no thumbnail for " + name +
                      ": the scene has no \"PreShotParent\" and \"PreShotCamera\"");
    return nullptr;
  }
  // The group hangs under the same parent that is photographed below, so framing that parent's
  // mesh bounds takes in the freshly loaded parts, along with whatever else is under it at that
  // moment.
  std::unique_ptr<GroupDpart> group = loadGroupDpart(container, parent, fileFullName, name);
  if (!group) return nullptr;
  group->setVisible(true);
  std::shared_ptr<engine::Texture2D> picture = createGameObjectThumbnailImage(
      parent, camera, AssemblyThumbnail::pathOf(savePath, name), AssemblyThumbnail::kRect);
  // Runs whether or not a picture was made, so a failed shot does not leave the loaded group
  // standing under the parent. The picture is a separate object and may be null here.
  group->clear();
  return picture;
}

std::unique_ptr<GroupDpart> AssemblerUtils::loadGroupDpart(DpartsEngine& container,
                                                           engine::GameObject* parent,
                                                           const std::string& fileFullName,
                                                           const std::string& name) {
  ShipFileResult<AssemblyFile> file = AssemblyFile::readFile(fileFullName);
  // The value may only be used after this test; on failure the result carries the message that is
  // logged.
  if (!file) {
    Log::input().warn("not loaded as a group: " + file.message);
    return nullptr;
  }
  return file.value->createGroup(parent, name, container);
}

std::unique_ptr<GroupDpart> AssemblerUtils::unGroupDpartIfItIsOneGroup(std::unique_ptr<GroupDpart> group) {
  // The null test comes first because the later tests dereference the group. An empty group, one
  // with several children and one whose single child is a plain part all go back unchanged.
  if (!group || group->getChildCount() != 1 || !group->getChild(0)->isGroupDpart()) return group;
  // Ownership leaves the list first, which keeps a null slot behind; clearing the list removes
  // that slot before group->clear() runs on the outer group.
  std::unique_ptr<Dpart> child = std::move(group->groupChildrens.front());
  group->groupChildrens.clear();
  // The child is moved out from under the outer object while that object still exists, since its
  // parent is read from it. If the outer object or its parent is absent, the child gets a null
  // parent.
  if (engine::Transform* t = child->getDpartTrans()) {
    engine::GameObject* outer = group->getDpartObject();
    engine::GameObject* above = outer ? outer->parent() : nullptr;
    t->setParent(above ? above->transform() : nullptr, true);
  }
  child->setGroupDpart(nullptr);
  group->clear();
  // The cast relies on the isGroupDpart() test at the top. The outer group is destroyed on return,
  // which is why the child's link to it was cut above.
  return std::unique_ptr<GroupDpart>(static_cast<GroupDpart*>(child.release()));
}

}  // namespace game
