#include <gtest/gtest.h>

#include "lib/paths.hpp"
#include "lib/startup.hpp"
#include "test_support.hpp"

namespace kovra {
namespace {

namespace fs = std::filesystem;

TEST(Startup, CreatesTheDataDirectoryWithMissingParents) {
  testing::TempDir tmp;
  auto test = testing::makeTestHost();
  test.fake->userData = tmp.path() / "a" / "b";
  EXPECT_EQ(runStartupHook(*test.host), std::nullopt);
  EXPECT_TRUE(fs::is_directory(tmp.path() / "a" / "b" / "ro.kovra"));
  ASSERT_NE(test.host->dataDir.get(), nullptr);
  EXPECT_EQ(*test.host->dataDir.get(), tmp.path() / "a" / "b" / "ro.kovra");
  EXPECT_NE(test.host->store, nullptr);
}

TEST(Startup, StopsWhenTheDataDirectoryIsAFile) {
  testing::TempDir tmp;
  testing::writeFile(tmp.path() / "ro.kovra", "not a folder");
  auto test = testing::makeTestHost();
  test.fake->userData = tmp.path();
  const auto failure = runStartupHook(*test.host);
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find((tmp.path() / "ro.kovra").string()), std::string::npos);
  EXPECT_EQ(test.host->dataDir.get(), nullptr);
  EXPECT_EQ(test.host->store, nullptr);
}

TEST(ResolveContentDir, PrefersEnvironmentThenInstalledThenDevelopment) {
  testing::TempDir tmp;
  fs::create_directories(tmp.path() / "bin" / "continut" / "profesor");
  auto test = testing::makeTestHost();
  test.fake->userData = tmp.path() / "data";
  test.fake->resources = tmp.path() / "bin";
  {
    testing::ScopedEnv unset("KOVRA_CONTINUT", nullptr);
    EXPECT_EQ(resolveContentDir(*test.host), developmentContentDir());
    ASSERT_EQ(runStartupHook(*test.host), std::nullopt);
    EXPECT_EQ(resolveContentDir(*test.host), tmp.path() / "bin" / "continut");
  }
  {
    // Read anew on each call and used unchanged, even when it does not exist.
    testing::ScopedEnv env("KOVRA_CONTINUT", "relativ/nu-exista");
    EXPECT_EQ(resolveContentDir(*test.host), fs::path("relativ/nu-exista"));
  }
}

TEST(ResolveContentDir, IgnoresAnInstalledFolderWithoutTeacherSkills) {
  testing::TempDir tmp;
  fs::create_directories(tmp.path() / "bin" / "continut" / "capitol");
  testing::writeFile(tmp.path() / "bin" / "continut" / "profesor", "a file, not a folder");
  testing::ScopedEnv unset("KOVRA_CONTINUT", nullptr);
  auto test = testing::makeTestHost();
  test.fake->userData = tmp.path() / "data";
  test.fake->resources = tmp.path() / "bin";
  ASSERT_EQ(runStartupHook(*test.host), std::nullopt);
  EXPECT_EQ(test.host->installedContentDir.get(), nullptr);
  EXPECT_EQ(resolveContentDir(*test.host), developmentContentDir());
}

}  // namespace
}  // namespace kovra
