// The editors' upload panel against the stand-in service.
#include "game/Builder/ShipUploader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "game/GamePath.h"
#include "game/Menu/VersionCode.h"
#include "game/Utils/IUtils.h"
#include "tests/game/ShipDownload/SDKit.h"

namespace {

using game::ShipUploader;
using sd_test::Fault;
using sd_test::Reply;
using sd_test::SharingRoad;

struct Upload : SharingRoad {
  // A constructor cannot use ASSERT, which returns from the function, so a failed load is only
  // recorded here. Tests that must not go on without the panel check uploader themselves.
  explicit Upload(const char* scene = "Builder") {
    EXPECT_TRUE(load(scene));
    uploader = ShipUploader::instance.get();
  }
  // A failed ASSERT in here leaves this helper and not the calling test.
  void write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(engine::platform::writeFileAtomically(game::GamePath::cacheFolder + name, bytes));
  }
  bool uploadUsable() const { return uploader->uploadButton->interactable(); }
  ShipUploader* uploader = nullptr;
};

TEST(ShipUploader, OneMebibyteIsSentAndOneByteMoreIsRefusedBeforeAnyRequest) {
  struct Case {
    size_t bytes;
    bool sent;
  };
  // The limit is 1024 * 1024 = 1048576 bytes and includes that value. It applies to the file and
  // not to the encoded text: base64 turns those bytes into 1398104 characters, which are still
  // sent.
  for (const Case& c : {Case{1048576, true}, Case{1048577, false}}) {
    SCOPED_TRACE(c.bytes);
    Upload u;
    ASSERT_TRUE(u.uploader);
    u.write("upload.cache.ship", std::string(c.bytes, 'x'));
    u.uploader->Show();
    u.click("Canvas/upload panel/upload");
    u.settle();
    EXPECT_EQ(u.sent("/ship/upload").size(), c.sent ? 1u : 0u);
    EXPECT_EQ(u.alertText(), c.sent ? "上传成功" : ShipUploader::kTooLarge);
    // The button must be usable again after a refusal as well as after a good upload.
    EXPECT_TRUE(u.uploadUsable());
    if (c.sent) {
      EXPECT_EQ(u.sent("/ship/upload")[0].field("ship_data"), sd_test::base64Of(std::string(c.bytes, 'x')));
      EXPECT_FALSE(u.uploader->isShown()) << "a good upload closes the panel";
    }
  }
}

TEST(ShipUploader, AnAssemblyShareSendsTheAssemblyFileWithItsFieldsInOrder) {
  Upload u("Assembler");
  ASSERT_TRUE(u.uploader);
  // Both share files exist with different contents, so the ship_data field shows which one the
  // isAssembler flag picked.
  u.write("upload.cache.ship", "the ship");
  u.write("upload.cache.ass", "the assembly");
  u.write("thumbnail.cache", "cover bytes");
  sd_test::HeldReply held;
  u.services.sharing.setHandler("/ship/upload", held.handler({200, "1", "text/plain"}));
  u.uploader->isAssembler = true;
  u.uploader->setTitle("Sub");
  u.uploader->diamond_input->setText("3");
  u.uploader->description_input->setText("fast & small");
  // The panel is shown after its fields are filled, and the form below proves that showing it does
  // not reset them.
  u.uploader->Show();
  u.click("Canvas/upload panel/private");
  u.click("Canvas/upload panel/upload");
  ASSERT_TRUE(u.until([&] { return !u.sent("/ship/upload").empty(); }));
  EXPECT_FALSE(u.uploadUsable()) << "disabled while under way";
  EXPECT_EQ(u.toastText(), "上传中...");
  // The direct call goes round the disabled button, so UploadShip itself has to turn down a second
  // upload while the first is open.
  u.uploader->UploadShip();  // a second press meanwhile sends nothing
  held.release();
  u.settle();
  const auto sent = u.sent("/ship/upload");
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<std::pair<std::string, std::string>> form = {
      {"title", "Sub"},
      {"diamond", "3"},
      {"description", "fast & small"},
      {"cover", sd_test::base64Of("cover bytes")},
      {"ship_data", sd_test::base64Of("the assembly")},
      {"app_device", game::GameSetting::appDevice},
      {"app_channel", game::GameSetting::appChannel},
      {"app_version", game::VersionCode::kVersion},
      {"token1", "tok-1001"},
      {"is_assembler", "1"},
      {"is_pri", "1"},
  };
  EXPECT_EQ(sent[0].form, form);
  EXPECT_EQ(u.toastText(), "");
}

TEST(ShipUploader, RefusalsAndFailuresAreShownAndTheButtonComesBack) {
  struct Case {
    const char* name;
    bool signedIn;
    bool file;
    Fault fault;
    std::string alertStart;
  };
  // The two refusals use no fault because they end before a request is made; the other three reach
  // the service and fail there. For the time-out just the fixed start of the message is checked.
  const std::vector<Case> cases = {
      {"signed out", false, true, Fault::None, game::SDAccount::kLogInFirst},
      {"no share file", true, false, Fault::None, ShipUploader::kNoData},
      {"server error", true, true, Fault::ServerError, "上传失败:HTTP/1.1 500"},
      {"not found", true, true, Fault::NotFound, "上传失败:HTTP/1.1 404"},
      {"time-out", true, true, Fault::NeverReply, "上传失败:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Upload u;
    if (c.file) u.write("upload.cache.ship", "design");
    u.services.sharing.setFault("/ship/upload", c.fault);
    if (!c.signedIn) sd_test::signOut();
    // Called directly and not through the panel, which a signed-out player never gets to see.
    u.uploader->UploadShip();
    u.settle();
    // rfind with position 0 can match only at the start, so this is a test for a prefix; the text
    // after it may vary.
    EXPECT_EQ(u.alertText().rfind(c.alertStart, 0), 0u) << u.alertText();
    EXPECT_TRUE(u.uploadUsable());
    EXPECT_EQ(u.sent("/ship/upload").size(), c.fault == Fault::None ? 0u : 1u);
  }
}

TEST(ShipUploader, TheSignedOutPlayerIsAskedToLogInInsteadOfThePanel) {
  Upload u;
  sd_test::signOut();
  // Show() checks the sign-in on its own, apart from the check made when uploading.
  u.uploader->Show();
  EXPECT_FALSE(u.uploader->isShown());
  EXPECT_EQ(u.alertText(), game::SDAccount::kLogInFirst);
}

}  // namespace
