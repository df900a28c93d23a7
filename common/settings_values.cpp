// Parsing and checking the values of the host settings.
#include "settings_values.h"

#include <vector>

namespace dos {

std::optional<std::uint64_t> ParseMemorySize(std::string_view text) {
  std::uint64_t unit = 1;
  if (!text.empty() && (text.back() == 'K' || text.back() == 'k')) unit = 1024;
  if (!text.empty() && (text.back() == 'M' || text.back() == 'm')) unit = 1024 * 1024;
  // The suffix goes before the emptiness test, so a lone "K" is refused like an empty text, and
  // the length limit counts digits only.
  if (unit != 1) text.remove_suffix(1);
  if (text.empty() || text.size() > 15) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + std::uint64_t(c - '0');
  }
  return value * unit;
}

std::optional<std::string> CleanRootPath(std::string_view text) {
  if (text.empty() || text.front() != '/') return std::nullopt;
  // The parts are views into the caller's characters; they are copied only when the path is joined
  // below.
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const auto slash = text.find('/');
    const std::string_view part = text.substr(0, slash);
    text.remove_prefix(slash == std::string_view::npos ? text.size() : slash + 1);
    // The leading slash, doubled slashes and a trailing slash all show up as empty parts.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // At the root ".." has nothing to remove and is dropped, so "/../b" gives "/b".
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string path;
  for (std::string_view part : parts) {
    path += '/';
    path += part;
  }
  // No parts left means the root itself, as for "/" or "/a/..".
  return path.empty() ? "/" : path;
}

}  // namespace dos
