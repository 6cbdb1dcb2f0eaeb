// The detail page of one shared ship in scene "ShipDownload": download it (paying its price
// when it is another player's), mark it as a favourite, and for its owner or an administrator
// make it private, give it the quality mark or delete it. Each action is one request; its
// button is disabled until the reply, and a reply is applied only to the ship it was asked for.
#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ShipDownload/SDData.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/Network/HttpRequest.h"

namespace game {

class SDMain;

class SDDetailPage : public engine::Component {
 public:
  static engine::Handle<SDDetailPage> instance;
  static constexpr glm::vec2 kShown{0.0f, 0.0f}, kHidden{0.0f, 1000.0f};
  static constexpr glm::vec2 kCoverSize{137.0f, 129.0f};
  static constexpr int kDownloadedFrames = 200;
  static constexpr const char* kConfirmDelete = "确定删除？Confirm deletion?";
  static constexpr const char* kDeleted = "删除成功";
  static constexpr const char* kDownloaded = "下载成功 Download Success";
  static constexpr const char* kDownloadFailed = "下载失败 Download Failed:";

  engine::Handle<SDMain> sDMain;
  engine::Handle<engine::ui::Text> titleText, diaText, authorText, saleText, descText, favText, updateText;
  engine::Handle<engine::ui::Image> cover;
  engine::Handle<engine::ui::Button> backButton, downloadButton, delButton;
  engine::Handle<Vornak::IChangeImageButton> favButton, priButton, quaButton;
  std::optional<SDData> sDData;
  engine::Handle<engine::ui::RectTransform> rectTransform;
  // -1 until the service first answered; then its last answer (1 on).
  int isFavour = -1, isPri = -1, isQua = -1;
  int isAdministrator = 0;

  void start() override;
  void onDestroy() override;

  void SetSDData(const SDData& sd);
  void UpdateSelfButtonActivate();
  void Hide();
  bool isShown() const;

  void GetFavor();
  void GetPrivate();
  void GetQua();
  void DoFavor();
  void DoPrivate();
  void DoQua();
  void DoDelete();
  void RealDelete();
  void DoDownload();
  void DoDownloadReal();

  // The price question of a paid download in the current language.
  static std::string downloadQuestion(int price);

 private:
  enum Flag { kFavour, kPrivate, kQuality, kFlags };
  struct FlagRow {
    const char* getPath;
    const char* setPath;
    const char* getFailure;
    const char* setFailure;
    int SDDetailPage::*state;
    engine::Handle<Vornak::IChangeImageButton> SDDetailPage::*button;
  };
  static const FlagRow kFlagRows[kFlags];

  void query(Flag flag);
  void toggle(Flag flag);
  // A request of this button went out, or came back: the button is usable again once none is
  // under way.
  void begin(engine::ui::Button* button, int& pending);
  void end(engine::ui::Button* button, int& pending);
  engine::ui::Button* buttonOf(Flag flag) const;
  bool showing(int id) const { return sDData && sDData->ID == id; }
  // A state reply: applied while ship id is shown; the button is given back either way.
  void onFlagReply(Flag flag, int id, const HttpResponse& response, const char* failure);
  // The alert with "确定" (runs onConfirm) and "取消".
  void ask(const std::string& question, void (SDDetailPage::*onConfirm)());

  int pendingFlags_[kFlags] = {0, 0, 0};
  int pendingDownload_ = 0, pendingDelete_ = 0;
};

}  // namespace game
