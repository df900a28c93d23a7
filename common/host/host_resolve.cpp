// Resolving DOS paths against host folders through the folder name cache.
#include "host/host_resolve.h"

#include <sys/stat.h>

#include <cerrno>

#include "dos_names.h"
#include "host/host_errno.h"
#include "host/host_folders.h"
#include "host/host_resolve_cache.h"

namespace host {
namespace {

bool IsFolderOrLinkToOne(const std::string& folder, const FolderEntry& entry) {
  if (entry.isDirectory) return true;
  NoteHostNews();
  struct stat info;
  return stat(JoinHostPath(folder, entry.hostName).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Takes the next component off a path after its drive and leading backslash:
// "A\B" => "A" with "B" left, "A\" => "A" with "" left.
std::string_view NextComponent(std::string_view& rest) {
  const auto cut = rest.find('\\');
  const std::string_view name = rest.substr(0, cut);
  rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
  return name;
}

// The components in order: "A\B\" => {"A", "B"}, "A\\B" => {"A", "", "B"}.
std::vector<std::string_view> ComponentsOf(std::string_view rest) {
  std::vector<std::string_view> names;
  while (!rest.empty()) names.push_back(NextComponent(rest));
  return names;
}

bool IsLookup(std::string_view name) { return name != "." && name != ".."; }

// A walk down from a drive's folder, keeping the host path of where it stands.
class Walk {
 public:
  Walk(const Drive& drive, std::vector<PathStep> steps)
      : drive_(&drive), steps_(std::move(steps)), folder_(HostPathOf(drive, steps_)) {}

  // Goes through `names`. With `fromCache`, each folder but the one the last
  // lookup is made in is read from the cache when it is there, unchecked.
  dos::ResultCode Through(const std::vector<std::string_view>& names, bool fromCache) {
    steps_.reserve(steps_.size() + names.size());
    std::size_t lastLookup = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (IsLookup(names[i])) lastLookup = i;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == ".") continue;
      if (names[i] == "..") {
        if (steps_.empty()) return dos::kPathNotFound;
        steps_.pop_back();
        folder_ = HostPathOf(*drive_, steps_);
        lookedUp_ = false;
        continue;
      }
      if (const auto code = StepInto(names[i], fromCache && i != lastLookup); code != dos::kSuccess) return code;
      lookedUp_ = true;
    }
    return dos::kSuccess;
  }

  std::vector<PathStep>& Steps() { return steps_; }
  const std::string& Folder() const { return folder_; }
  // The last component was found in its folder's current listing.
  bool LookedUp() const { return lookedUp_; }
  // A folder's names were taken from the cache without a check.
  bool UsedCache() const { return usedCache_; }
  // Every listing came settled from the cache and no step went through a link,
  // so the walk may be recalled while those listings stay.
  bool MayBeKept() const { return lookedUp_ && settledOnly_ && !throughLink_; }
  ResolvedPath Result() { return {std::move(steps_), folder_.substr(0, lastFolderLength_), std::move(lastNames_)}; }

 private:
  // One step down to the component `name`; 3 when it is not a folder there.
  dos::ResultCode StepInto(std::string_view name, bool fromCache) {
    const auto key = dos::LookupKey(name);
    if (!key) return dos::kPathNotFound;
    std::shared_ptr<const FolderNames> names = fromCache ? CachedFolderNames(folder_) : nullptr;
    usedCache_ = usedCache_ || names != nullptr;
    int error = 0;
    if (!names) {
      names = ReadFolderNames(folder_, error);
      settledOnly_ = settledOnly_ && names && CachedFolderNames(folder_) == names;
    }
    if (!names) return error == ENOENT || error == ENOTDIR ? dos::kPathNotFound : DosCodeOfErrno(error);
    const FolderEntry* found = names->FindDos(*key);
    if (!found || !IsFolderOrLinkToOne(folder_, *found)) return dos::kPathNotFound;
    throughLink_ = throughLink_ || !found->isDirectory;
    lastFolderLength_ = folder_.size();
    lastNames_ = std::move(names);
    steps_.push_back({found->dosName, found->hostName});
    if (folder_.empty() || folder_.back() != '/') folder_ += '/';
    folder_ += found->hostName;
    return dos::kSuccess;
  }

  const Drive* drive_;
  std::vector<PathStep> steps_;
  std::string folder_;
  bool lookedUp_ = false;
  bool usedCache_ = false;
  bool settledOnly_ = true;
  bool throughLink_ = false;
  std::size_t lastFolderLength_ = 0;  // of the folder the last lookup was made in
  std::shared_ptr<const FolderNames> lastNames_;
};

// True when no ".." follows a lookup, so every folder of the walk lies on the
// host path of the last one: that folder's check then proves them all there.
bool GoesStraightDown(std::string_view rest) {
  bool lookedUp = false;
  while (!rest.empty()) {
    const std::string_view name = NextComponent(rest);
    if (name == ".." && lookedUp) return false;
    lookedUp = lookedUp || IsLookup(name);
  }
  return true;
}

// The drive's root or current directory, for a path that names neither more;
// with `verify`, 3 when the folder is gone.
dos::ResultCode CheckedStart(const Drive& drive, bool fromRoot, bool verify, std::vector<PathStep>& steps) {
  if (fromRoot) steps.clear();
  else steps = drive.directory;
  if (!verify) return dos::kSuccess;
  struct stat folder;
  const std::string path = HostPathOf(drive, steps);
  if (stat(path.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode)) return dos::kSuccess;
  NoteHostNews();
  return dos::kPathNotFound;
}

// True when `root` is `path` or a folder above it; the rest goes to `rest`.
bool RootHolds(const std::string& root, const std::string& path, std::string_view& rest) {
  if (root.empty()) return false;
  if (root == "/") {
    rest = std::string_view(path).substr(1);
    return !path.empty() && path[0] == '/';
  }
  if (path.compare(0, root.size(), root) != 0) return false;
  if (path.size() != root.size() && path[root.size()] != '/') return false;
  rest = std::string_view(path).substr(root.size());
  return true;
}

}  // namespace

dos::ResultCode SplitDrive(std::string_view dosPath, int& drive, std::string_view& rest) {
  const HostState& state = State();
  rest = dosPath;
  drive = state.currentDrive;
  if (dosPath.size() < 2 || dosPath[1] != ':') return dos::kSuccess;
  const char letter = dos::UpperNameChar(dosPath[0]);
  if (letter < 'A' || letter > 'Z' || !state.drives[letter - 'A'].exists) return dos::kInvalidDrive;
  drive = letter - 'A';
  rest = dosPath.substr(2);
  return dos::kSuccess;
}

dos::ResultCode ResolveDirectory(std::string_view dosPath, DosLocation& out, bool verify) {
  std::string_view rest;
  int drive;
  if (const auto code = SplitDrive(dosPath, drive, rest); code != dos::kSuccess) return code;
  const Drive& info = State().drives[drive];
  if (!info.hasMedium) return dos::kDriveNotReady;
  const std::string_view fullRest = rest;
  const bool fromRoot = !rest.empty() && rest.front() == '\\';
  if (fromRoot) rest.remove_prefix(1);
  const bool straight = GoesStraightDown(rest);
  out.drive = drive;
  if (rest.empty()) return CheckedStart(info, fromRoot, verify, out.steps);
  if (fromRoot && straight && RecallResolvedPath(drive, fullRest, out.steps)) return dos::kSuccess;
  const std::vector<std::string_view> names = ComponentsOf(rest);
  const std::vector<PathStep> start = fromRoot ? std::vector<PathStep>() : info.directory;
  // Deep paths are walked through the cached names of the folders above the
  // last one; when that fails, a walk that checks every folder decides.
  Walk walk(info, start);
  dos::ResultCode code = walk.Through(names, straight);
  if (code != dos::kSuccess && walk.UsedCache()) {
    walk = Walk(info, start);
    code = walk.Through(names, false);
  }
  if (code != dos::kSuccess) return code;
  if (fromRoot && straight && walk.MayBeKept()) {
    ResolvedPath kept = walk.Result();
    out.steps = kept.steps;
    KeepResolvedPath(drive, fullRest, std::move(kept));
    return dos::kSuccess;
  }
  out.steps = std::move(walk.Steps());
  if (walk.LookedUp() || !verify) return dos::kSuccess;
  struct stat folder;
  if (stat(walk.Folder().c_str(), &folder) == 0 && S_ISDIR(folder.st_mode)) return dos::kSuccess;
  NoteHostNews();
  return dos::kPathNotFound;
}

FolderAndName SplitLastName(std::string_view dosPath) {
  const auto cut = dosPath.find_last_of("\\:");
  if (cut == std::string_view::npos) return {{}, dosPath};
  return {dosPath.substr(0, cut + 1), dosPath.substr(cut + 1)};
}

int DriveOfHostPath(const std::string& hostPath, std::vector<std::string>& names) {
  const HostState& state = State();
  int best = -1;
  std::size_t bestLength = 0;
  std::string_view bestRest;
  for (int i = 0; i < kDriveCount; ++i) {
    const Drive& drive = state.drives[i];
    if (!drive.exists) continue;
    for (const std::string* root : {&drive.root, &drive.realRoot}) {
      std::string_view rest;
      if (RootHolds(*root, hostPath, rest) && (best < 0 || root->size() > bestLength)) {
        best = i;
        bestLength = root->size();
        bestRest = rest;
      }
    }
  }
  names.clear();
  while (!bestRest.empty()) {
    const auto cut = bestRest.find('/');
    const std::string_view name = bestRest.substr(0, cut);
    bestRest.remove_prefix(cut == std::string_view::npos ? bestRest.size() : cut + 1);
    if (!name.empty()) names.emplace_back(name);
  }
  return best;
}

bool StepsOfHostNames(const Drive& drive, const std::vector<std::string>& names, std::vector<PathStep>& steps) {
  steps.clear();
  for (const std::string& name : names) {
    int error = 0;
    const auto folder = ReadFolderNames(HostPathOf(drive, steps), error);
    if (!folder) return false;
    const FolderEntry* found = folder->FindHost(name);
    if (!found) return false;
    steps.push_back({found->dosName, name});
  }
  return true;
}

std::optional<dos::Text> DosPathOfHost(const std::string& hostPath) {
  std::vector<std::string> names;
  const int drive = DriveOfHostPath(hostPath, names);
  if (drive < 0) return std::nullopt;
  std::vector<PathStep> steps;
  if (!StepsOfHostNames(State().drives[drive], names, steps)) return std::nullopt;
  dos::Text path{DriveLetter(drive), ':', '\\'};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i > 0) path += '\\';
    path += steps[i].dosName;
  }
  return path;
}

}  // namespace host
