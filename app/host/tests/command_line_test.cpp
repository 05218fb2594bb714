// The information flags: the version from the build's identity, a help that fits one screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "lib/app_identity.hpp"
#include "lib/command_line.hpp"

namespace kovra {
namespace {

std::optional<int> answer(std::vector<const char*> args, std::string& printed) {
  args.insert(args.begin(), "kovra");
  std::ostringstream out;
  const auto status = answerInformationFlag(static_cast<int>(args.size()), args.data(), out);
  printed = out.str();
  return status;
}

TEST(CommandLine, VersionIsTheBuildsVersion) {
  std::string printed;
  EXPECT_EQ(answer({"--version"}, printed), 0);
  const std::string expected = "Kovra " + std::to_string(kAppVersionMajor) + "." +
                               std::to_string(kAppVersionMinor) + "." +
                               std::to_string(kAppVersionPatch) + "\n";
  EXPECT_EQ(printed, expected);
}

TEST(CommandLine, HelpNamesInvokeAndTheAuthorsVariablesOnOneScreen) {
  for (const char* flag : {"--help", "-h"}) {
    std::string printed;
    EXPECT_EQ(answer({flag}, printed), 0);
    for (const char* needed : {"--invoke", "KOVRA_CONTINUT", "GEMINI_API_KEY", "GROQ_API_KEY"}) {
      EXPECT_NE(printed.find(needed), std::string::npos) << needed;
    }
    EXPECT_LE(std::count(printed.begin(), printed.end(), '\n'), 24);
  }
}

TEST(CommandLine, OtherCommandLinesGoOn) {
  const std::vector<std::vector<const char*>> others = {
      {}, {"--automation"}, {"--invoke", "lista_capitole"}, {"--version", "extra"}};
  for (const auto& args : others) {
    std::string printed;
    EXPECT_EQ(answer(args, printed), std::nullopt);
    EXPECT_EQ(printed, "");
  }
}

}  // namespace
}  // namespace kovra
