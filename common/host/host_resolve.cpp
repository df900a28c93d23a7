// Resolving DOS paths against host folders through the folder name cache.
#include "host/host_resolve.h"

#include <sys/stat.h>

#include <cerrno>

#include "dos_names.h"
#include "host/host_errno.h"
#include "host/host_folders.h"

namespace host {
namespace {

bool IsFolderOrLinkToOne(const std::string& folder, const FolderEntry& entry) {
  if (entry.isDirectory) return true;
  struct stat info;
  return stat(JoinHostPath(folder, entry.hostName).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One step down from `steps` to the component `name`; 3 when it is not a folder there.
dos::ResultCode StepInto(const Drive& drive, std::string_view name, std::vector<PathStep>& steps) {
  const auto key = dos::LookupKey(name);
  if (!key) return dos::kPathNotFound;
  const std::string folder = HostPathOf(drive, steps);
  int error = 0;
  const auto names = ReadFolderNames(folder, error);
  if (!names) return error == ENOENT || error == ENOTDIR ? dos::kPathNotFound : DosCodeOfErrno(error);
  const FolderEntry* found = names->FindDos(*key);
  if (!found) return dos::kPathNotFound;
  const FolderEntry& entry = *found;
  if (!IsFolderOrLinkToOne(folder, entry)) return dos::kPathNotFound;
  steps.push_back({entry.dosName, entry.hostName});
  return dos::kSuccess;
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
  out.drive = drive;
  out.steps = info.directory;
  bool checked = false;  // the last step was found in the folder's current listing
  if (!rest.empty() && rest.front() == '\\') {
    out.steps.clear();
    rest.remove_prefix(1);
  }
  while (!rest.empty()) {
    const auto cut = rest.find('\\');
    const std::string_view name = rest.substr(0, cut);
    rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
    if (name == ".") continue;
    checked = false;
    if (name == "..") {
      if (out.steps.empty()) return dos::kPathNotFound;
      out.steps.pop_back();
      continue;
    }
    if (const auto code = StepInto(info, name, out.steps); code != dos::kSuccess) return code;
    checked = true;
  }
  if (checked || !verify) return dos::kSuccess;
  struct stat folder;
  if (stat(HostPathOf(info, out.steps).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return dos::kPathNotFound;
  return dos::kSuccess;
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
