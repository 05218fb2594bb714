#include "lib/downloads.hpp"

#include <gtest/gtest.h>

#include "test_support.hpp"

namespace kovra {
namespace {

namespace fs = std::filesystem;

fs::path savedPath(const SavedFile& saved) {
  if (const auto* error = std::get_if<std::string>(&saved)) ADD_FAILURE() << *error;
  const auto* path = std::get_if<fs::path>(&saved);
  return path ? *path : fs::path();
}

TEST(Downloads, NumbersNamesAndLeavesEarlierFilesAlone) {
  testing::TempDir tmp;
  const fs::path folder = tmp.path() / "nou" / "Descărcări";  // created on the way
  EXPECT_EQ(savedPath(saveNewFile(folder, "progres-kovra", ".json", "unu")),
            folder / "progres-kovra.json");
  EXPECT_EQ(savedPath(saveNewFile(folder, "progres-kovra", ".json", "doi")),
            folder / "progres-kovra (2).json");
  EXPECT_EQ(savedPath(saveNewFile(folder, "progres-kovra", ".json", "")),
            folder / "progres-kovra (3).json");
  EXPECT_EQ(testing::readFile(folder / "progres-kovra.json"), "unu");
  EXPECT_EQ(testing::readFile(folder / "progres-kovra (2).json"), "doi");
  EXPECT_TRUE(fs::exists(folder / "progres-kovra (3).json"));
}

TEST(Downloads, SkipsFoldersAndDanglingLinksWithoutWritingThroughThem) {
  // A dangling link passes an "exists?" check; writing through it would create its target.
  testing::TempDir tmp;
  fs::create_directory(tmp.path() / "tabla.png");
  fs::create_symlink(tmp.path() / "elsewhere.png", tmp.path() / "tabla (2).png");
  EXPECT_EQ(savedPath(saveNewFile(tmp.path(), "tabla", ".png", "PNG")),
            tmp.path() / "tabla (3).png");
  EXPECT_FALSE(fs::exists(tmp.path() / "elsewhere.png"));
  EXPECT_TRUE(fs::is_directory(tmp.path() / "tabla.png"));
}

TEST(Downloads, ReportsPathPrefixedFailures) {
  testing::TempDir tmp;
  testing::writeFile(tmp.path() / "fisier", "x");
  const auto saved = saveNewFile(tmp.path() / "fisier", "a", ".json", "{}");
  ASSERT_TRUE(std::holds_alternative<std::string>(saved));
  EXPECT_EQ(std::get<std::string>(saved).rfind((tmp.path() / "fisier").string() + ": ", 0), 0u)
      << std::get<std::string>(saved);
}

TEST(Downloads, UsesThePlatformDownloadsFolder) {
  testing::TempDir tmp;
  auto test = testing::makeTestHost();
  const auto missing = saveNewDownload(*test.host, "a", ".json", "{}");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_FALSE(std::get<std::string>(missing).empty());

  test.fake->downloads = tmp.path() / "Downloads";
  EXPECT_EQ(savedPath(saveNewDownload(*test.host, "a", ".json", "{}")),
            tmp.path() / "Downloads" / "a.json");
}

}  // namespace
}  // namespace kovra
