// Attributes, time stamps and sizes of host entries: mode bits, dot names,
// user.DOSATTRIB, links, devices and the kernel's pseudo file systems.
#include "host/host_entry_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <unordered_set>

#include "dos.h"
#include "dosattrib.h"
#include "packed_time.h"

namespace host {
namespace {

constexpr const char* kDosAttribName = "user.DOSATTRIB";
constexpr std::uint8_t kAttribKept = dos::kAttrReadOnly | dos::kAttrHidden | dos::kAttrSystem | dos::kAttrArchive;

// statfs magic numbers of the kernel's pseudo file systems.
constexpr std::array<unsigned long, 19> kPseudoFileSystems = {
    0x9fa0,      // proc
    0x62656572,  // sysfs
    0x1cd1,      // devpts
    0x27e0eb,    // cgroup
    0x63677270,  // cgroup2
    0x64626720,  // debugfs
    0x74726163,  // tracefs
    0x73636673,  // securityfs
    0x6165676c,  // pstore
    0xcafe4a11,  // bpf
    0x62656570,  // configfs
    0x65735543,  // fusectl
    0x19800202,  // mqueue
    0x958458f6,  // hugetlbfs
    0x42494e4d,  // binfmt_misc
    0xde5e81e4,  // efivarfs
    0xf97cff8c,  // selinuxfs
    0x6e736673,  // nsfs
    0x0187,      // autofs
};

bool IsPseudoMount(const std::string& path) {
  struct statfs info;
  if (statfs(path.c_str(), &info) != 0) return false;
  for (unsigned long magic : kPseudoFileSystems) {
    if ((unsigned long)(info.f_type) == magic) return true;
  }
  return false;
}

// Devices where user attributes are not supported are not asked again.
std::unordered_set<dev_t>& DevicesWithoutXattrs() {
  static std::unordered_set<dev_t> devices;
  return devices;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() != '/' ? folder + '/' + name : folder + name;
}

std::uint8_t ModeAttributes(const struct stat& info) {
  std::uint8_t attribute = 0;
  if (S_ISDIR(info.st_mode)) attribute |= dos::kAttrDirectory;
  else attribute |= dos::kAttrArchive;
  if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode)) attribute |= dos::kAttrSystem;
  if ((info.st_mode & S_IWUSR) == 0) attribute |= dos::kAttrReadOnly;
  return attribute;
}

}  // namespace

std::uint32_t PackedTimeOf(time_t when) {
  // Entries of one folder often share a time; the local time of the last one is kept.
  static time_t lastWhen = 0;
  static std::uint32_t lastPacked = 0;
  static bool known = false;
  if (known && when == lastWhen) return lastPacked;
  struct tm local;
  if (!localtime_r(&when, &local)) return dos::PackDateTime({});
  lastPacked = dos::PackDateTime(
      {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
  lastWhen = when;
  known = true;
  return lastPacked;
}

namespace {

bool DecodeInto(const char* value, ssize_t length, std::uint8_t& attribute) {
  if (length < 0) return false;
  const auto decoded = dos::DecodeDosAttrib(std::string_view(value, std::size_t(length)));
  if (!decoded) return false;
  attribute = *decoded;
  return true;
}

// getxattrat (Linux 6.13) reads the attribute relative to the open folder,
// which spares a walk of the whole path per entry; older kernels lack it.
#ifdef __x86_64__
constexpr long kGetXattrAt = 464;
#else
constexpr long kGetXattrAt = -1;
#endif
struct XattrArgs {
  std::uint64_t value;
  std::uint32_t size;
  std::uint32_t flags;
};

bool& HaveGetXattrAt() {
  static bool have = kGetXattrAt >= 0;
  return have;
}

}  // namespace

bool ReadDosAttrib(const std::string& path, bool followLinks, std::uint8_t& attribute) {
  char value[256];
  const ssize_t length = followLinks ? getxattr(path.c_str(), kDosAttribName, value, sizeof value)
                                     : lgetxattr(path.c_str(), kDosAttribName, value, sizeof value);
  return DecodeInto(value, length, attribute);
}

bool ReadDosAttribAt(int folderFd, const std::string& folder, const std::string& name, std::uint8_t& attribute) {
  char value[256];
  if (HaveGetXattrAt()) {
    XattrArgs args{reinterpret_cast<std::uintptr_t>(value), sizeof value, 0};
    const long length = syscall(kGetXattrAt, folderFd, name.c_str(), 0u, kDosAttribName, &args, sizeof args);
    if (length >= 0 || errno != ENOSYS) return DecodeInto(value, length, attribute);
    HaveGetXattrAt() = false;
  }
  return ReadDosAttrib(JoinPath(folder, name), true, attribute);
}

EntryInfo DescribeFolderItself(mode_t mode, time_t modified) {
  struct stat info {};
  info.st_mode = mode;
  EntryInfo out;
  out.attribute = ModeAttributes(info);
  out.timeStamp = PackedTimeOf(modified);
  return out;
}

bool DescribeEntry(int folderFd, const std::string& folder, dev_t folderDevice, const std::string& name,
                   EntryInfo& out) {
  struct stat info;
  if (fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
  const bool dotEntry = name == "." || name == "..";
  bool askXattr = !dotEntry;
  if (S_ISLNK(info.st_mode)) {
    struct stat target;
    if (fstatat(folderFd, name.c_str(), &target, 0) == 0 && !S_ISDIR(target.st_mode)) {
      info = target;  // a link to a file shows as that file
    } else {
      // A link to a folder, or one that leads nowhere: a file of size 0, so no walk follows it.
      info.st_mode = S_IFREG | (info.st_mode & 07777);
      info.st_size = 0;
      askXattr = false;
    }
  }
  out.attribute = ModeAttributes(info);
  out.size = S_ISDIR(info.st_mode) ? 0 : std::uint64_t(info.st_size);
  out.timeStamp = PackedTimeOf(info.st_mtime);
  if (!dotEntry && name[0] == '.') out.attribute |= dos::kAttrHidden;
  if (!dotEntry && S_ISDIR(info.st_mode) && info.st_dev != folderDevice && IsPseudoMount(JoinPath(folder, name))) {
    out.attribute |= dos::kAttrSystem;
  }
  if (askXattr && !DevicesWithoutXattrs().count(info.st_dev)) {
    std::uint8_t stored;
    errno = 0;
    if (ReadDosAttribAt(folderFd, folder, name, stored)) {
      out.attribute = std::uint8_t((stored & kAttribKept) | (out.attribute & dos::kAttrDirectory));
    } else if (errno == ENOTSUP) {
      DevicesWithoutXattrs().insert(info.st_dev);
    }
  }
  return true;
}

}  // namespace host
