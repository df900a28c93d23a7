// The host process around a DOS program: settings, drives and DOS state at
// start; state file and cd file at every end; the three stops.
#include "host/host_process.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "host/console_binding.h"
#include "host/host_resolve.h"
#include "host/host_settings.h"
#include "host/host_state.h"
#include "host/host_state_file.h"
#include "settings_values.h"

namespace host {
namespace {

constexpr const char* kNoDriveHoldsFolder = "doskit: no DOS drive holds the current folder ";
constexpr const char* kNoCurrentFolder = "doskit: the current folder cannot be read";
constexpr int kStartFailure = 1;

[[noreturn]] void FailStart(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  _exit(kStartFailure);
}

bool SameFolder(const char* a, const char* b) {
  struct stat first, second;
  return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// The process's folder, as the shell names it when $PWD is that folder.
std::string ProcessFolder() {
  const char* pwd = std::getenv("PWD");
  if (pwd && pwd[0] == '/' && SameFolder(pwd, ".")) {
    if (auto clean = dos::CleanRootPath(pwd)) return *clean;
  }
  char folder[PATH_MAX];
  if (!getcwd(folder, sizeof folder)) FailStart(kNoCurrentFolder);
  return folder;
}

bool IsReadableFolder(const std::string& path) {
  DIR* folder = opendir(path.c_str());
  if (!folder) return false;
  closedir(folder);
  return true;
}

std::uint64_t HostMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return std::uint64_t(SIZE_MAX) / 2;
  return std::uint64_t(pages) * std::uint64_t(pageSize);
}

void SetUpDrives(const Settings& settings, HostState& state) {
  for (int i = 0; i < kDriveCount; ++i) {
    Drive& drive = state.drives[i];
    drive.exists = settings.drives[i].exists;
    drive.root = settings.drives[i].root;
    drive.label = settings.drives[i].label;
    if (!drive.exists) continue;
    drive.hasMedium = IsReadableFolder(drive.root);
    char resolved[PATH_MAX];
    if (drive.hasMedium && realpath(drive.root.c_str(), resolved)) drive.realRoot = resolved;
  }
}

void PlaceCurrentDrive(HostState& state) {
  const std::string folder = ProcessFolder();
  std::vector<std::string> names;
  const int drive = DriveOfHostPath(folder, names);
  if (drive < 0 || !state.drives[drive].hasMedium) FailStart(kNoDriveHoldsFolder + folder);
  state.currentDrive = drive;
  Drive& current = state.drives[drive];
  if (!StepsOfHostNames(current, names, current.directory)) FailStart(kNoDriveHoldsFolder + folder);
  state.startFolder = HostPathOf(current, current.directory);
}

void RestoreDirectories(const SavedState& saved, HostState& state) {
  state.dateOffsetDays = saved.dateOffsetDays;
  for (int i = 0; i < kDriveCount; ++i) {
    Drive& drive = state.drives[i];
    if (i == state.currentDrive || !drive.exists || !drive.hasMedium || !saved.directories[i]) continue;
    DosLocation location;
    const dos::Text path = dos::Text{DriveLetter(i), ':'} + *saved.directories[i];
    if (ResolveDirectory(path, location) == dos::kSuccess) drive.directory = location.steps;
  }
}

SavedState CurrentSavedState(const HostState& state) {
  SavedState saved;
  saved.dateOffsetDays = state.dateOffsetDays;
  for (int i = 0; i < kDriveCount; ++i) {
    const Drive& drive = state.drives[i];
    if (!drive.exists) continue;
    dos::Text path;
    for (const PathStep& step : drive.directory) path += '\\' + step.dosName;
    saved.directories[i] = path.empty() ? dos::Text("\\") : path;
  }
  return saved;
}

// Tells the shell functions where the run left the user, when that changed.
void WriteCdFile(const HostState& state) {
  if (state.cdFile.empty()) return;
  const Drive& drive = state.drives[state.currentDrive];
  const std::string folder = HostPathOf(drive, drive.directory);
  if (folder == state.startFolder) return;
  struct stat info;
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
  if (std::FILE* file = std::fopen(state.cdFile.c_str(), "w")) {
    std::fprintf(file, "%s\n", folder.c_str());
    std::fclose(file);
  }
}

}  // namespace

void StartProgram(int argc, char** argv) {
  std::string error;
  const auto settings = ReadSettings(error);
  if (!settings) FailStart(error);
  // A write past RLIMIT_FSIZE must fail with EFBIG, to end in the I/O error stop.
  signal(SIGXFSZ, SIG_IGN);
  HostState& state = State();
  state.arguments.assign(argv, argv + argc);
  state.statePath = settings->statePath;
  state.cdFile = settings->cdFile;
  state.memoryLimit = settings->memoryLimit ? *settings->memoryLimit : HostMemory();
  SetUpDrives(*settings, state);
  PlaceCurrentDrive(state);
  RestoreDirectories(ReadStateFile(state.statePath), state);
  BindConsole();
}

[[noreturn]] void FinishProcess(int code) {
  static bool finishing = false;
  if (!finishing) {
    finishing = true;
    ReleaseConsole();
    const HostState& state = State();
    WriteStateFile(state.statePath, CurrentSavedState(state));
    WriteCdFile(state);
  }
  std::fflush(nullptr);
  _exit(code);
}

}  // namespace host

namespace dos {

void EndProgram(int code) { host::FinishProcess(code); }

void IoErrorStop(ResultCode code) {
  host::ReleaseConsole();
  // The code location is not a real one on this host; a fixed value keeps the line stable.
  char line[64];
  const int length = std::snprintf(line, sizeof line, "Runtime error %03u at 0000:0000.\r\n", unsigned(code));
  if (length > 0 && write(STDOUT_FILENO, line, std::size_t(length)) < 0) {
    // Nothing is left to tell: the process ends with the code either way.
  }
  host::FinishProcess(code);
}

void MemoryStop() { IoErrorStop(203); }

void BreakStop() {
  // The console driver calls this when it sees Ctrl-C, also while this writes.
  static bool breaking = false;
  if (!breaking) {
    breaking = true;
    ConsoleWriteLine("^C");
  }
  host::FinishProcess(255);
}

}  // namespace dos
