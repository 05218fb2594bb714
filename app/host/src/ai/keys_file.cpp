#include "ai/keys_file.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "ai/atomic_file.hpp"
#include "ai/unicode_text.hpp"

namespace kovra {

namespace {

// The file's content, or none when it is missing, unreadable or not UTF-8 text.
std::optional<std::string> readKeysFile(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return std::nullopt;
  std::ifstream in(keysFilePath(dataDir), std::ios::binary);
  if (!in) return std::nullopt;
  std::string content(std::istreambuf_iterator<char>(in), {});
  if (in.bad() || !isValidUtf8(content)) return std::nullopt;
  return content;
}

// Lines separated by LF, a CR just before the LF dropped; a final LF ends the last line
// rather than starting an empty one.
std::vector<std::string> splitLines(std::string_view content) {
  std::vector<std::string> lines;
  while (!content.empty()) {
    const std::size_t lf = content.find('\n');
    std::string_view line = content.substr(0, lf);
    if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (lf == std::string_view::npos) break;
    content.remove_prefix(lf + 1);
  }
  return lines;
}

// The trimmed text before the first "=", when the line has one.
std::optional<std::string> entryName(std::string_view line) {
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return trimWhitespace(line.substr(0, eq));
}

std::string entryValue(std::string_view line) {
  std::string value = trimWhitespace(line.substr(line.find('=') + 1));
  const std::size_t first = value.find_first_not_of('"');
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of('"') - first + 1);
}

std::optional<std::string> keyFromEnvironment(std::string_view name) {
  const char* raw = std::getenv(std::string(name).c_str());
  if (!raw || !isValidUtf8(raw)) return std::nullopt;
  std::string value = trimWhitespace(raw);
  if (value.empty()) return std::nullopt;
  return value;
}

bool isKnownKeyName(std::string_view name) {
  return name == kGeminiKeyName || name == kGroqKeyName;
}

}  // namespace

std::filesystem::path keysFilePath(const std::filesystem::path& dataDir) {
  return dataDir / ".env";
}

std::optional<std::string> lookupKey(const std::filesystem::path& dataDir, std::string_view name) {
  if (auto fromEnvironment = keyFromEnvironment(name)) return fromEnvironment;
  const auto content = readKeysFile(dataDir);
  if (!content) return std::nullopt;
  std::optional<std::string> found;
  for (const auto& line : splitLines(*content)) {
    if (entryName(line) != name) continue;
    if (std::string value = entryValue(line); !value.empty()) found = std::move(value);
  }
  return found;
}

std::optional<std::string> writeKey(const std::filesystem::path& dataDir, std::string_view name,
                                    std::string_view value,
                                    const std::function<void()>& beforeRename) {
  if (!isKnownKeyName(name)) return "Cheie necunoscută.";
  const std::string key = trimWhitespace(value);
  if (key.empty() || hasWhitespaceOrControl(key)) return "Cheia nu e validă.";
  // Without it the file would land in whatever folder the process happens to run in.
  if (dataDir.empty()) return "Dosarul de date al aplicației nu e pregătit.";

  const std::string entry = std::string(name) + "=" + key;
  std::vector<std::string> lines = splitLines(readKeysFile(dataDir).value_or(""));
  bool replaced = false;
  for (auto& line : lines) {
    if (entryName(line) == name) {
      line = entry;
      replaced = true;
    }
  }
  if (!replaced) lines.push_back(entry);

  std::string content;
  for (const auto& line : lines) content += line + "\n";
  return writeFilePrivately(keysFilePath(dataDir), content, beforeRename);
}

}  // namespace kovra
