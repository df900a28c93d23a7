// The directory search: a snapshot of the folder's names travels in the
// FoundEntry with an open handle of the folder, and entries are described as met.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dos.h"
#include "dos_wildcard.h"
#include "host/console_binding.h"
#include "host/host_entry_info.h"
#include "host/host_errno.h"
#include "host/host_folders.h"
#include "host/host_label.h"
#include "host/host_resolve.h"

namespace dos {

// DOS keeps this much of a search pattern.
constexpr std::size_t kMaxPattern = 79;

// The FoundEntry holds this through a shared pointer, so the listing and the folder handle live
// until the last entry sharing them lets go. The names are fixed when the search starts, but
// attributes, time and size are read only when an entry is reached.
struct SearchState {
  std::shared_ptr<const host::FolderNames> names;
  std::string folder;
  int folderFd = -1;
  dev_t folderDevice = 0;
  SearchTemplate pattern{};
  std::uint8_t mask = 0;
  bool withDotEntries = false;
  std::size_t position = 0;  // counts "." and ".." first when they are listed

  SearchState() = default;
  // Copying is barred because the destructor closes folderFd, and a second copy would close the
  // same descriptor again.
  SearchState(const SearchState&) = delete;
  SearchState& operator=(const SearchState&) = delete;
  ~SearchState() {
    if (folderFd >= 0) close(folderFd);
  }
};

namespace {

constexpr std::uint8_t kSelectingBits = kAttrHidden | kAttrSystem | kAttrDirectory;
constexpr std::uint8_t kLabelOnly = kAttrVolumeLabel;

// The mask widens the result rather than narrowing it: an entry is refused only for a hidden,
// system or directory bit that the mask lacks. With mask 0 a read-only file passes and a directory
// does not.
bool MaskAdmits(std::uint8_t mask, std::uint8_t attribute) { return (attribute & kSelectingBits & ~mask) == 0; }

ResultCode NextMatch(SearchState& search, FoundEntry& entry) {
  static const std::string kDotNames[] = {".", ".."};
  const std::size_t dots = search.withDotEntries ? 2 : 0;
  while (search.position < dots + search.names->entries.size()) {
    // The position moves on before any test, so an entry that is skipped or returned is not met
    // again. With dot entries listed, positions 0 and 1 are "." and "..", and position 2 is
    // entries[0].
    const std::size_t at = search.position++;
    const bool isDot = at < dots;
    const std::string& hostName = isDot ? kDotNames[at] : search.names->entries[at - dots].hostName;
    const Text& dosName = isDot ? kDotNames[at] : search.names->entries[at - dots].dosName;
    if (!TemplateMatches(search.pattern, dosName)) continue;
    host::EntryInfo info;
    host::NoteHostNews();
    if (isDot && at == 0) {
      info = host::DescribeFolderItself(search.names->mode, search.names->modified);
    } else if (!host::DescribeEntry(search.folderFd, search.folder, search.folderDevice, hostName, info)) {
      // An entry that cannot be described is passed over, so one bad name does not end the search.
      continue;
    }
    if (!MaskAdmits(search.mask, info.attribute)) continue;
    entry.attribute = info.attribute;
    entry.timeStamp = info.timeStamp;
    entry.size = info.size;
    entry.name = dosName;
    return kSuccess;
  }
  return kNoMoreFiles;
}

ResultCode FindLabel(const host::DosLocation& location, std::string_view leaf, FoundEntry& entry) {
  const auto label = host::LabelOf(host::State().drives[location.drive]);
  if (!label || !TemplateMatches(MakeSearchTemplate(leaf), label->name)) return kNoMoreFiles;
  entry.attribute = kAttrVolumeLabel;
  entry.timeStamp = label->timeStamp;
  entry.size = 0;
  entry.name = label->name;
  return kSuccess;
}

}  // namespace

// DOS notices a Ctrl-C during its own calls, so a long walk that writes
// nothing can still be broken off.
ResultCode FindFirstEntry(const Text& patternText, std::uint8_t mask, FoundEntry& entry) {
  host::PollBreak();
  entry.search.reset();
  const std::string_view pattern = std::string_view(patternText).substr(0, kMaxPattern);
  const host::FolderAndName parts = host::SplitLastName(pattern);
  host::DosLocation location;
  if (const ResultCode code = host::ResolveDirectory(parts.folder, location, false); code != kSuccess) return code;
  // Only a mask of exactly the label bit looks for the label; combined with other bits it goes on
  // to the folder's names.
  if (mask == kLabelOnly) return FindLabel(location, parts.name, entry);
  if (parts.name.empty()) return kNoMoreFiles;

  auto search = std::make_shared<SearchState>();
  search->folder = host::HostPathOf(host::State().drives[location.drive], location.steps);
  search->folderFd = open(search->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // errno is copied at once because later calls may change it; this value counts only when the
  // open failed.
  int error = errno;
  if (search->folderFd >= 0) search->names = host::ReadFolderNames(search->folder, error, search->folderFd);
  if (!search->names) {
    host::NoteHostNews();
    return error == ENOENT || error == ENOTDIR ? kPathNotFound : host::DosCodeOfErrno(error);
  }
  search->folderDevice = search->names->device;
  search->pattern = MakeSearchTemplate(parts.name);
  search->mask = mask;
  // A root directory has no "." and ".." in DOS, and no steps means the root.
  search->withDotEntries = !location.steps.empty();
  const ResultCode code = NextMatch(*search, entry);
  // The search is handed over only with a match. Otherwise it is destroyed on return, which closes
  // the handle, and FindNextEntry finds no search to continue.
  if (code == kSuccess) entry.search = std::move(search);
  return code;
}

ResultCode FindNextEntry(FoundEntry& entry) {
  host::PollBreak();
  if (!entry.search) return kNoMoreFiles;
  const ResultCode code = NextMatch(*entry.search, entry);
  if (code != kSuccess) entry.search.reset();
  return code;
}

}  // namespace dos
