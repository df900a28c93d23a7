// The current drive and each drive's current directory, and free disk space.
#include <sys/statvfs.h>

#include <limits>

#include "dos.h"
#include "dos_names.h"
#include "host/host_folders.h"
#include "host/host_resolve.h"
#include "host/host_state.h"

namespace dos {
namespace {

// DOS takes at most this much of a ChangeDir text.
constexpr std::size_t kMaxChangeDirText = 127;

// The drive index for a drive number (0 = current), -1 when there is none such.
int DriveIndex(int drive) {
  const int index = drive == 0 ? host::State().currentDrive : drive - 1;
  // The range test comes first, as the last test indexes the drives with this value.
  if (index < 0 || index >= host::kDriveCount || !host::State().drives[index].exists) return -1;
  return index;
}

}  // namespace

Text GetCurrentDir(int drive) {
  const int index = DriveIndex(drive);
  // Taken from the drive number, as index may be -1 here: drive 3 gives "C:\" even when there is
  // no such drive.
  const char letter = char('A' + (drive == 0 ? host::State().currentDrive : drive - 1));
  Text path{letter, ':', '\\'};
  if (index < 0 || !host::State().drives[index].hasMedium) return path;
  const auto& steps = host::State().drives[index].directory;
  std::size_t length = path.size();
  // One separator is counted per step, one more than needed: DOS and GAMES reserve 3 + 4 + 6 = 13
  // for the 12 characters of "C:\DOS\GAMES".
  for (const auto& step : steps) length += step.dosName.size() + 1;
  path.reserve(length);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The root part already ends in a backslash, so the first step gets none.
    if (i > 0) path += '\\';
    path += steps[i].dosName;
  }
  return CutTo(std::move(path));
}

ResultCode ChangeDir(const Text& pathText) {
  const std::string_view path = std::string_view(pathText).substr(0, kMaxChangeDirText);
  if (path.empty()) return kSuccess;
  host::HostState& state = host::State();
  if (path.size() >= 2 && path[1] == ':') {
    const char letter = UpperNameChar(path[0]);
    if (letter < 'A' || letter > 'Z' || !state.drives[letter - 'A'].exists) return kInvalidDrive;
    // The drive is switched before the directory is looked up, so it stays switched when the
    // lookup below fails. A bare "C:" stops after this and keeps that drive's directory.
    state.currentDrive = letter - 'A';
    if (path.size() == 2) return kSuccess;
  }
  host::DosLocation location;
  const ResultCode code = host::ResolveDirectory(path, location);
  if (code != kSuccess) return code;
  // Resolving fills a local location, so a failed lookup leaves the drive's old directory in
  // place.
  state.drives[location.drive].directory = std::move(location.steps);
  return kSuccess;
}

std::int64_t DiskFreeBytes(int drive) {
  const int index = DriveIndex(drive);
  if (index < 0) return -1;
  const host::Drive& info = host::State().drives[index];
  if (!info.hasMedium) return -1;
  // Asking for the space reads from the host, so folders checked just before must be checked again
  // on their next use.
  host::NoteHostNews();
  struct statvfs space;
  // The drive's root is asked when the current directory cannot be, for instance because it was
  // removed.
  if (statvfs(host::HostPathOf(info, info.directory).c_str(), &space) != 0 &&
      statvfs(info.root.c_str(), &space) != 0) {
    return -1;
  }
  // The product of two 64-bit values fits in 128 bits; it is then capped so that a huge disk
  // cannot turn into a negative count, which would read as failure.
  const unsigned __int128 bytes = static_cast<unsigned __int128>(space.f_bavail) * space.f_frsize;
  const auto most = static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max());
  return std::int64_t(bytes > most ? most : bytes);
}

}  // namespace dos
