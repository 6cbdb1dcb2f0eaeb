// Where the checkout's resources and test fixtures are. Defined in one generated file of the build
// tree, so no other test file's compile depends on where the checkout sits.
#pragma once

namespace testing_support {
const char* sourceDir();    // the checkout's root
const char* fixturesDir();  // tests/fixtures
}  // namespace testing_support
