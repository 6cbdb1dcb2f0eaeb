// AssemblerUtils: the assembler's thumbnail renders (assemblies, group and custom files) and the
// loader that reads a whole assembly or group file as one group, for the load dialog and the
// palettes.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Camera;
class GameObject;
class Texture2D;
}  // namespace engine

namespace game {

class Dpart;
class DpartsEngine;
class GroupDpart;

class AssemblerUtils {
 public:
  // The shot camera aimed at the object's mesh bounds ("Lightbeam" objects left out), the rect
  // captured (24-bit depth, RGB) and written as PNG to savePath. Null, with a log line, when
  // there is nothing to picture or the file cannot be written.
  static std::shared_ptr<engine::Texture2D> createGameObjectThumbnailImage(engine::GameObject* object,
                                                                           engine::Camera* camera,
                                                                           const std::string& savePath,
                                                                           const engine::Rect& rect);
  // The file loaded as one group under "PreShotParent", shown, pictured with "PreShotCamera"
  // (800 x 480) into savePath + name + ".thu", then cleared. Null, with a log line, without those
  // scene objects or when the file cannot be read.
  static std::shared_ptr<engine::Texture2D> createDpartThumbnailImage(DpartsEngine& container,
                                                                      const std::string& fileFullName,
                                                                      const std::string& savePath,
                                                                      const std::string& name);
  // The whole file as one new group named name under parent (its records as the group's
  // children, made without mirror partners, not stored in the container). Null, with a log
  // line, when the file cannot be read.
  static std::unique_ptr<GroupDpart> loadGroupDpart(DpartsEngine& container, engine::GameObject* parent,
                                                    const std::string& fileFullName, const std::string& name);
  // A group holding exactly one child that is a group gives that child up: it moves to the
  // group's parent, loses its group link, and the emptied outer group is cleared. Otherwise the
  // group itself comes back.
  static std::unique_ptr<GroupDpart> unGroupDpartIfItIsOneGroup(std::unique_ptr<GroupDpart> group);
};

}  // namespace game
