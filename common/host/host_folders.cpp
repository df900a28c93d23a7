// The folder name cache: readdir, DOS names and order, checked against the
// folder's change times so that a walk reads each folder once.
#include "host/host_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <unordered_map>

#include "alias_83.h"

namespace host {
namespace {

// Folders changed this close to the moment they were read may have changed
// again within the same time stamp; such a listing is not trusted.
constexpr std::int64_t kRacyNanoseconds = 100'000'000;
constexpr std::size_t kMaxCachedFolders = 20000;
// A folder checked this recently, with nothing else read from the host since,
// counts as checked: DOS programs check one folder several times in a row, and
// a change made so shortly before a use cannot be told from one made just after
// it, as a process changing the tree needs far longer to hear from this one and
// answer (through a key, a file or its own end).
constexpr std::int64_t kStillCheckedNanoseconds = 200'000;

std::int64_t Nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

struct CachedFolder {
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t modified = 0;
  std::int64_t changed = 0;
  bool trusted = false;
  std::shared_ptr<const FolderNames> names;
  std::int64_t checkedAt = 0;    // monotonic time of the last check
  std::uint64_t checkedNews = 0;  // News() then
};

std::unordered_map<std::string, CachedFolder>& Cache() {
  static std::unordered_map<std::string, CachedFolder> cache;
  return cache;
}

// Counts the listings replaced or dropped; a listing added for a folder not
// cached before changes nothing that was taken from the cache.
std::uint64_t& Generation() {
  static std::uint64_t generation = 0;
  return generation;
}

// Counts what was read from the host besides checks that found a folder as cached.
std::uint64_t& News() {
  static std::uint64_t news = 0;
  return news;
}

std::int64_t MonotonicNow() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return Nanoseconds(now);
}

bool StillChecked(const CachedFolder& cached) {
  return cached.trusted && cached.checkedNews == News() &&
         MonotonicNow() - cached.checkedAt < kStillCheckedNanoseconds;
}

// Drops a listing that no longer holds.
void Drop(const std::string& hostPath) {
  ++News();
  if (Cache().erase(hostPath) != 0) ++Generation();
}

bool IsDirectoryEntry(int folderFd, const dirent64& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_UNKNOWN) return false;
  struct stat info;
  return fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

// Reads the folder's names with getdents64 straight into the lists, sparing
// the DIR stream's own checks and buffer per folder.
bool ReadEntries(int fd, std::vector<std::string>& hostNames, std::vector<bool>& directories, int& error) {
  alignas(8) char buffer[32768];
  for (;;) {
    const ssize_t got = getdents64(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      return false;
    }
    if (got == 0) return true;
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      at += entry->d_reclen;
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      hostNames.emplace_back(name);
      directories.push_back(IsDirectoryEntry(fd, *entry));
    }
  }
}

// Reads through `folderFd` when given, else through a handle of its own.
std::shared_ptr<FolderNames> ListFolder(const std::string& hostPath, int folderFd, int& error) {
  const int fd = folderFd >= 0 ? folderFd : open(hostPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return nullptr;
  }
  std::vector<std::string> hostNames;
  std::vector<bool> directories;
  const bool read = ReadEntries(fd, hostNames, directories, error);
  if (fd != folderFd) close(fd);
  if (!read) return nullptr;

  std::vector<dos::Text> dosNames = dos::DosNamesOf(hostNames);
  auto names = std::make_shared<FolderNames>();
  names->entries.reserve(hostNames.size());
  for (std::size_t i = 0; i < hostNames.size(); ++i) {
    names->entries.push_back({std::move(hostNames[i]), std::move(dosNames[i]), directories[i]});
  }
  std::sort(names->entries.begin(), names->entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    if (a.isDirectory != b.isDirectory) return a.isDirectory;
    return a.dosName < b.dosName;
  });
  for (const FolderEntry& entry : names->entries) names->directoryCount += entry.isDirectory ? 1 : 0;
  return names;
}

const FolderEntry* FindIn(const std::vector<FolderEntry>& entries, std::size_t begin, std::size_t end,
                          const dos::Text& dosName) {
  const auto first = entries.begin() + std::ptrdiff_t(begin);
  const auto last = entries.begin() + std::ptrdiff_t(end);
  const auto found = std::lower_bound(first, last, dosName,
                                      [](const FolderEntry& entry, const dos::Text& name) { return entry.dosName < name; });
  return found != last && found->dosName == dosName ? &*found : nullptr;
}

}  // namespace

const FolderEntry* FolderNames::FindDos(const dos::Text& dosName) const {
  if (const FolderEntry* folder = FindIn(entries, 0, directoryCount, dosName)) return folder;
  return FindIn(entries, directoryCount, entries.size(), dosName);
}

const FolderEntry* FolderNames::FindHost(const std::string& hostName) const {
  for (const FolderEntry& entry : entries) {
    if (entry.hostName == hostName) return &entry;
  }
  return nullptr;
}

std::shared_ptr<const FolderNames> ReadFolderNames(const std::string& hostPath, int& error, int folderFd) {
  auto& cache = Cache();
  auto found = cache.find(hostPath);
  if (folderFd < 0 && found != cache.end() && StillChecked(found->second)) return found->second.names;
  struct stat info;
  if ((folderFd >= 0 ? fstat(folderFd, &info) : stat(hostPath.c_str(), &info)) != 0) {
    error = errno;
    Drop(hostPath);
    return nullptr;
  }
  if (!S_ISDIR(info.st_mode)) {
    error = ENOTDIR;
    Drop(hostPath);
    return nullptr;
  }
  const std::int64_t modified = Nanoseconds(info.st_mtim);
  const std::int64_t changed = Nanoseconds(info.st_ctim);
  if (found != cache.end()) {
    CachedFolder& cached = found->second;
    if (cached.trusted && cached.device == info.st_dev && cached.inode == info.st_ino && cached.modified == modified &&
        cached.changed == changed) {
      cached.checkedAt = MonotonicNow();
      cached.checkedNews = News();
      return cached.names;
    }
  }
  ++News();
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  auto listed = ListFolder(hostPath, folderFd, error);
  if (!listed) {
    Drop(hostPath);
    return nullptr;
  }
  listed->device = info.st_dev;
  listed->mode = info.st_mode;
  listed->modified = info.st_mtime;
  std::shared_ptr<const FolderNames> names = std::move(listed);
  if (cache.size() >= kMaxCachedFolders) {
    cache.clear();
    ++Generation();
  }
  const bool settled = std::max(modified, changed) + kRacyNanoseconds < Nanoseconds(now);
  const auto [at, added] = cache.try_emplace(hostPath);
  if (!added) ++Generation();
  at->second = {info.st_dev, info.st_ino, modified, changed, settled, names, MonotonicNow(), News()};
  return names;
}

std::shared_ptr<const FolderNames> CachedFolderNames(const std::string& hostPath) {
  const auto& cache = Cache();
  const auto found = cache.find(hostPath);
  if (found == cache.end() || !found->second.trusted) return nullptr;
  return found->second.names;
}

void ForgetFolder(const std::string& hostPath) { Drop(hostPath); }

std::uint64_t FolderCacheGeneration() { return Generation(); }

void NoteHostNews() { ++News(); }

}  // namespace host
