// The cache of resolved absolute paths, one table per drive, checked against
// the folder cache's generation and the last folder's own check.
#include "host/host_resolve_cache.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace host {
namespace {

// Beyond this many paths per drive the table starts again: a walk meets the
// same few paths again and again, and stale entries hold old listings alive.
constexpr std::size_t kMaxKeptPaths = 512;

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct KeptPath {
  ResolvedPath path;
  std::uint64_t generation = 0;
};

using PathTable = std::unordered_map<std::string, KeptPath, TextHash, std::equal_to<>>;

std::array<PathTable, kDriveCount>& Tables() {
  static std::array<PathTable, kDriveCount> tables;
  return tables;
}

// "\A\B\" and "\A\B" are walked alike, so they share one key.
std::string_view KeyOf(std::string_view rest) {
  if (rest.size() > 1 && rest.back() == '\\') rest.remove_suffix(1);
  return rest;
}

}  // namespace

bool RecallResolvedPath(int drive, std::string_view rest, std::vector<PathStep>& steps) {
  PathTable& table = Tables()[drive];
  const auto found = table.find(KeyOf(rest));
  if (found == table.end()) return false;
  const KeptPath& kept = found->second;
  if (kept.generation != FolderCacheGeneration()) return false;
  int error = 0;
  if (ReadFolderNames(kept.path.lastFolder, error) != kept.path.lastNames) return false;
  steps = kept.path.steps;
  return true;
}

void KeepResolvedPath(int drive, std::string_view rest, ResolvedPath path) {
  PathTable& table = Tables()[drive];
  if (table.size() >= kMaxKeptPaths) table.clear();
  KeptPath& kept = table[std::string(KeyOf(rest))];
  kept.path = std::move(path);
  kept.generation = FolderCacheGeneration();
}

}  // namespace host
