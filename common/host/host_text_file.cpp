// The output text file (one at a time, through a 128-byte buffer) and DeleteFile.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

#include "cp437.h"
#include "dos.h"
#include "dos_names.h"
#include "dosattrib.h"
#include "host/host_entry_info.h"
#include "host/host_errno.h"
#include "host/host_folders.h"
#include "host/host_resolve.h"

namespace dos {
namespace {

// Writes one text file at a time through a small buffer, and deletes files, both named by DOS
// paths. CreateTextFile and DeleteFile find the host entry with LocateFile and ask RefusedAccess
// about an existing one. FileWrite fills the buffer, and Flush empties it when it is full and at
// CloseTextFile. The shared TextFile carries the handle between calls, with fd -1 meaning that
// none is open. The text file calls report errors through IoErrorStop, while DeleteFile returns a
// code.
constexpr std::size_t kBufferSize = 128;
constexpr ResultCode kInvalidHandle = 6;

struct TextFile {
  int fd = -1;
  std::string folder;
  char buffer[kBufferSize];
  std::size_t used = 0;
};

TextFile& OpenFile() {
  static TextFile file;
  return file;
}

// A file named by a DOS path: its folder, and the entry there if one has the name.
struct NamedFile {
  std::string folder;
  std::string hostName;  // of the existing entry, else the new name as given
  bool exists = false;
};

ResultCode LocateFile(const Text& name, NamedFile& out) {
  const host::FolderAndName parts = host::SplitLastName(name);
  const auto key = LookupKey(parts.name);
  host::DosLocation location;
  if (const ResultCode code = host::ResolveDirectory(parts.folder, location); code != kSuccess) return code;
  // The name is judged after the folder is resolved, so an error in the folder part, such as a
  // missing drive, is reported ahead of a bad final name.
  if (!key) return kPathNotFound;
  out.folder = host::HostPathOf(host::State().drives[location.drive], location.steps);
  int error = 0;
  const auto names = host::ReadFolderNames(out.folder, error);
  if (!names) return host::DosCodeOfErrno(error);
  const host::FolderEntry* found = names->FindDos(*key);
  out.exists = found != nullptr;
  // An existing entry keeps its host spelling, so the same file is opened whatever case the DOS
  // name was given in. A new name is cut to 8.3 and converted to UTF-8.
  out.hostName = out.exists ? found->hostName : cp437::ToUtf8(*CutTo83(parts.name));
  return kSuccess;
}

// 5 for a directory or a read-only file; the attributes DOS sees decide.
ResultCode RefusedAccess(const NamedFile& file) {
  const int folderFd = open(file.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return host::DosCodeOfErrno(errno);
  struct stat folder;
  host::EntryInfo info;
  const bool described = fstat(folderFd, &folder) == 0 &&
                         host::DescribeEntry(folderFd, file.folder, folder.st_dev, file.hostName, info);
  close(folderFd);
  // An entry that cannot be described is not refused here; the open or unlink that follows gives
  // its own error.
  if (!described) return kSuccess;
  if (info.attribute & (kAttrDirectory | kAttrReadOnly | kAttrVolumeLabel)) return kAccessDenied;
  return kSuccess;
}

void Flush(TextFile& file) {
  std::size_t done = 0;
  while (done < file.used) {
    const ssize_t written = write(file.fd, file.buffer + done, file.used - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) IoErrorStop(host::DosCodeOfErrno(errno, true));
    // A write of zero bytes sets no errno, so it is reported as a full disk.
    if (written == 0) IoErrorStop(host::DosCodeOfErrno(ENOSPC, true));
    done += std::size_t(written);
  }
  file.used = 0;
}

}  // namespace

void CreateTextFile(const Text& name) {
  TextFile& file = OpenFile();
  // There is one buffer and one handle, so a file still open is flushed and closed before the new
  // name is even looked up.
  if (file.fd >= 0) CloseTextFile();
  NamedFile named;
  if (const ResultCode code = LocateFile(name, named); code != kSuccess) IoErrorStop(code);
  if (named.exists) {
    if (const ResultCode code = RefusedAccess(named); code != kSuccess) IoErrorStop(code);
  }
  const std::string path = host::JoinHostPath(named.folder, named.hostName);
  file.fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file.fd < 0) IoErrorStop(host::DosCodeOfErrno(errno, true));
  // A file made anew has no attributes but archive; a kept DOSATTRIB would say otherwise.
  std::uint8_t stored;
  if (named.exists && host::ReadDosAttrib(path, true, stored)) {
    const std::string value = EncodeDosAttrib(kAttrArchive);
    fsetxattr(file.fd, "user.DOSATTRIB", value.data(), value.size(), 0);
  }
  file.folder = named.folder;
  file.used = 0;
  // The cached listing may lack the new name, so it is dropped and the next lookup reads the
  // folder again.
  host::ForgetFolder(file.folder);
}

void FileWrite(const Text& text) {
  TextFile& file = OpenFile();
  if (file.fd < 0) IoErrorStop(kInvalidHandle);
  for (char c : text) {
    // The buffer is emptied only when another byte needs room: 128 bytes stay in memory until the
    // 129th arrives or the file is closed.
    if (file.used == kBufferSize) Flush(file);
    file.buffer[file.used++] = c;
  }
}

void FileWriteLine(const Text& text) {
  FileWrite(text);
  FileWrite("\r\n");
}

void CloseTextFile() {
  TextFile& file = OpenFile();
  if (file.fd < 0) IoErrorStop(kInvalidHandle);
  Flush(file);
  const int fd = file.fd;
  // The handle is marked closed before the result of close is known, so a failed close does not
  // leave a dead descriptor to be used or closed again.
  file.fd = -1;
  if (close(fd) != 0) IoErrorStop(host::DosCodeOfErrno(errno, true));
  host::ForgetFolder(file.folder);
}

ResultCode DeleteFile(const Text& name) {
  NamedFile named;
  const ResultCode code = LocateFile(name, named);
  if (code != kSuccess) return code;
  if (!named.exists) return kFileNotFound;
  // A read-only file is refused here because the host's unlink goes by the folder's permissions,
  // not the file's own.
  if (const ResultCode refused = RefusedAccess(named); refused != kSuccess) return refused;
  const std::string path = host::JoinHostPath(named.folder, named.hostName);
  host::ForgetFolder(named.folder);
  if (unlink(path.c_str()) != 0) return host::DosCodeOfErrno(errno, true);
  return kSuccess;
}

}  // namespace dos
