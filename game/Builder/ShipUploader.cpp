/*
 * Reads the prepared design file from the cache folder, encodes it as Base64 and posts it with the
 * form's fields and the account's token. start wires the buttons, and the upload button leads to
 * UploadShip, which checks the account, the file and its size before building the request.
 * uploading_ and the disabled button together mark a running upload, and finish clears both after
 * a failed check or a handled reply. The panel is shown and hidden by moving its anchored
 * position, not by deactivating it.
 */
#include "game/Builder/ShipUploader.h"

#include <filesystem>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Menu/VersionCode.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/ShipDownload/SDAccount.h"
#include "game/ShipDownload/SDService.h"
#include "game/Utils/Base64Helper.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<ShipUploader> ShipUploader::instance;

void ShipUploader::start() {
  instance = this;
  // The listeners capture a handle rather than this and test it when clicked, so a click after the
  // panel is destroyed does nothing.
  const engine::Handle<ShipUploader> self(this);
  if (engine::ui::Button* b = cancelButton.get())
    b->onClick.addListener([self] {
      if (self) self->Hide();
    });
  if (engine::ui::Button* b = uploadButton.get())
    b->onClick.addListener([self] {
      if (self) self->UploadShip();
    });
  if (Vornak::ISettingButton* pri = priButton.get()) {
    pri->init();
    pri->setValue(false);
    pri->setClickListener([self] {
      if (self)
        if (Vornak::ISettingButton* p = self->priButton.get()) p->setValue(!p->getValue());
    });
  }
}

void ShipUploader::onDestroy() {
  // Clears the shared handle just when it still points here, so a panel that started later keeps
  // its registration.
  if (instance.get() == this) instance = nullptr;
}

std::string ShipUploader::dataPath() const {
  return GamePath::cacheFolder + kShareName + (isAssembler ? AssemblyFile::kSuffix : ShipDesign::kSuffix);
}

std::string ShipUploader::coverPath() { return GamePath::cacheFolder + kCoverFile; }

void ShipUploader::SetCover(const std::string& path) {
  engine::ui::Image* image = cover.get();
  if (!image) return;
  // Cleared first, so a failed load doesn't leave the previous design's picture on view.
  image->setSprite(nullSprite);
  std::shared_ptr<engine::Texture2D> texture = IUtils::loadTexture2DFromSD(path);
  if (!texture) return;
  // Point filtering keeps the pixels sharp when the picture is scaled to the cover size.
  texture->setFilterMode(engine::FilterMode::Point);
  image->setSprite(engine::Sprite::whole(std::move(texture)));
  IUtils::resetImageSize(image, kCoverSize);
}

void ShipUploader::Show() {
  if (!SDAccount::signedIn()) return SDAccount::showLogInFirst();
  if (engine::ui::RectTransform* rt = rectTransform.get()) rt->setAnchoredPosition(kShown);
}

void ShipUploader::Hide() {
  if (engine::ui::RectTransform* rt = rectTransform.get()) rt->setAnchoredPosition(kHidden);
}

// The exact float comparison works because Show assigns this same constant.
bool ShipUploader::isShown() const {
  const engine::ui::RectTransform* rt = rectTransform.get();
  return rt && rt->anchoredPosition() == kShown;
}

void ShipUploader::setTitle(const std::string& title) {
  if (engine::ui::InputField* field = titleInput.get()) field->setText(title);
}

void ShipUploader::finish() {
  uploading_ = false;
  if (engine::ui::Button* b = uploadButton.get()) b->setInteractable(true);
}

void ShipUploader::UploadShip() {
  const std::optional<SDAccount> account = SDAccount::signedIn();
  if (!account) return SDAccount::showLogInFirst();
  // The flag blocks a second upload even when UploadShip is called without the button.
  if (uploading_) return;
  uploading_ = true;
  if (engine::ui::Button* b = uploadButton.get()) b->setInteractable(false);
  const std::string data = dataPath();
  std::error_code ec;
  // The error_code overload doesn't throw; a missing file or a directory gives false and ends
  // here.
  if (!std::filesystem::is_regular_file(data, ec)) {
    SDService::alert(kNoData);
    return finish();
  }
  // The size is checked before the file is read and encoded whole. A file of exactly kMaxShipBytes
  // still passes.
  const std::uintmax_t size = std::filesystem::file_size(data, ec);
  if (!ec && size > SDService::kMaxShipBytes) {
    SDService::alert(kTooLarge);
    return finish();
  }
  // A failed size query and a failed read both leave shipData empty, so they share one message.
  std::optional<std::string> shipData = ec ? std::nullopt : Base64Helper::FileToBase64String(data);
  if (!shipData) {
    SDService::alert(kNoSize);
    return finish();
  }
  // A panel without one of the input fields sends an empty string for it.
  auto text = [](const engine::Handle<engine::ui::InputField>& field) {
    return field ? field->text() : std::string();
  };
  HttpRequest request = SDService::request("/ship/upload");
  request.addFormData("title", text(titleInput));
  request.addFormData("diamond", text(diamond_input));
  request.addFormData("description", text(description_input));
  // The cover is optional: when it can't be read, an empty string is sent and the upload goes on.
  request.addFormData("cover", Base64Helper::FileToBase64String(coverPath()).value_or(""));
  request.addFormData("ship_data", std::move(*shipData));
  request.addFormData("app_device", GameSetting::appDevice);
  request.addFormData("app_channel", GameSetting::appChannel);
  request.addFormData("app_version", VersionCode::kVersion);
  request.addFormData("token1", account->token1);
  request.addFormData("is_assembler", isAssembler ? "1" : "0");
  const Vornak::ISettingButton* pri = priButton.get();
  request.addFormData("is_pri", pri && pri->getValue() ? "1" : "0");
  SDService::showToast("上传中...");
  // The reply arrives later, when the panel may be gone, so the handle is resolved again before
  // any member is used.
  SDService::post(std::move(request), [self = engine::Handle<ShipUploader>(this)](const HttpResponse& r) {
    ShipUploader* uploader = self.get();
    if (!uploader) return;
    SDService::hideToast();
    // Any code other than 200 counts as a failure: the reply body is shown and the panel stays
    // open with its fields, ready for another try.
    if (r.code == 200) {
      uploader->Hide();
      SDService::alert("上传成功");
      uploader->finish();
      SDAccount::refreshCoinView();
    } else {
      SDService::alert("上传失败:" + r.body);
      uploader->finish();
    }
  });
}

}  // namespace game
