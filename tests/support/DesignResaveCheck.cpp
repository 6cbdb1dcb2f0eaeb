// Every ship design a test writes (a ".ship" file, by any road: the builder's save, a launch, a
// fixture) is checked once the tests have run: loaded into a grid of the real registry, saved,
// loaded and saved again, the two saves must be the same bytes. A design that changes each time
// it is opened and saved fails the run here, naming the first record that moved.
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "tests/support/SeaGrid.h"
#include "tests/support/TempDir.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The design read into a fresh 200 x 200 grid and written again; nullopt when it does not read.
std::optional<std::string> resave(const std::string& text) {
  auto design = game::ShipDesign::parse(text, {200, 200});
  if (!design) return std::nullopt;
  testing_support::SeaGrid<testing_support::FakeSea> grid({200, 200});
  design.value->placeInto(grid.engine);
  return game::ShipDesign::fromGrid(grid.engine).toText();
}

std::string firstDifference(const std::string& a, const std::string& b) {
  auto ra = game::ShipDesign::parse(a), rb = game::ShipDesign::parse(b);
  const auto& x = ra.value->records;
  const auto& y = rb.value->records;
  for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
    if (x[i].data != y[i].data)
      return game::IUtils::toJsonText(x[i].data) + " then " + game::IUtils::toJsonText(y[i].data);
  return std::to_string(x.size()) + " records then " + std::to_string(y.size());
}

class DesignResaveCheck : public testing::Environment {
 public:
  void SetUp() override {
    engine::platform::setWrittenHook([this](const std::filesystem::path& file, std::string_view bytes) {
      if (file.extension() != game::ShipDesign::kSuffix) return;
      if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
      std::lock_guard lock(mutex_);
      designs_.emplace(bytes);
    });
  }
  void TearDown() override {
    engine::platform::setWrittenHook({});
    if (designs_.empty()) return;
    testing_support::TempDir data;  // the registry reads settings and career books from here
    for (const std::string& design : designs_) {
      std::optional<std::string> once = resave(design);
      if (!once) continue;  // a test's deliberately broken file
      std::optional<std::string> twice = resave(*once);
      if (!twice || *twice != *once)
        ADD_FAILURE() << "a written design saves differently each time it is loaded: "
                      << (twice ? firstDifference(*once, *twice) : std::string("the re-save does not read"));
    }
    game::BlocksManager::reset();
    game::ISecretLoad::reset();
    game::GameSetting::reset();
    game::GamePath::reset();
  }

 private:
  std::mutex mutex_;
  std::set<std::string> designs_;
};

const bool installed = (testing::AddGlobalTestEnvironment(new DesignResaveCheck), true);

}  // namespace
