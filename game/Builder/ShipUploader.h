// The upload panel of both editor scenes: sends the design their menu's Share prepared (the
// cache folder's "upload.cache.ship" or ".ass" with the cover "thumbnail.cache") to the
// ship-sharing service for the signed-in account.
#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/Utils/ISettingButton.h"
#include "game/Utils/Network/HttpRequest.h"

namespace game {

class ShipUploader : public engine::Component {
 public:
  static engine::Handle<ShipUploader> instance;
  static constexpr glm::vec2 kShown{0.0f, 0.0f}, kHidden{0.0f, 1000.0f};
  static constexpr glm::vec2 kCoverSize{120.0f, 80.0f};
  static constexpr const char* kShareName = "upload.cache";
  static constexpr const char* kCoverFile = "thumbnail.cache";
  static constexpr const char* kNoData = "上传数据不存在\nUpload data not found";
  static constexpr const char* kTooLarge =
      "文件大小超过1MB，无法上传\nFile is larger than 1MB; cannot upload";
  static constexpr const char* kNoSize =
      "无法读取上传文件大小，取消上传\nCould not read upload file size, cancelling upload";

  engine::Handle<engine::ui::Button> uploadButton, cancelButton;
  engine::Handle<Vornak::ISettingButton> priButton;  // private upload; off at start
  bool isAssembler = false;
  engine::Handle<engine::ui::InputField> titleInput, diamond_input, description_input;
  engine::Handle<engine::ui::Image> cover;
  engine::ui::SpritePtr nullSprite;
  engine::Handle<engine::ui::RectTransform> rectTransform;

  void start() override;
  void onDestroy() override;

  // The picture at path fitted into 120 x 80; the null sprite when it cannot be read.
  void SetCover(const std::string& path);
  // Slides in for a signed-in player; otherwise the "log in first" alert.
  void Show();
  void Hide();
  bool isShown() const;
  void setTitle(const std::string& title);
  // The upload; the upload button stays disabled until it ends.
  void UploadShip();

  // The share file of this panel's kind, and the cover, in the cache folder.
  std::string dataPath() const;
  static std::string coverPath();

 private:
  void finish();
  bool uploading_ = false;
};

}  // namespace game
