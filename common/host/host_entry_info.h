// What DOS shows of one host directory entry: attributes, time stamp and size.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace host {

struct EntryInfo {
  std::uint8_t attribute = 0;
  std::uint32_t timeStamp = 0;
  std::uint64_t size = 0;
};

// Describes entry `name` of the folder open as `folderFd` (host path `folder`,
// on device `folderDevice`). "." and ".." are described as plain directories.
// False when the entry is gone.
bool DescribeEntry(int folderFd, const std::string& folder, dev_t folderDevice, const std::string& name,
                   EntryInfo& out);

// The "." entry of a folder with that mode and modification time.
EntryInfo DescribeFolderItself(mode_t mode, time_t modified);

// The packed DOS time stamp of a host time, in local time.
std::uint32_t PackedTimeOf(time_t when);

// The attribute byte user.DOSATTRIB sets for the file at `path`, when it has one.
bool ReadDosAttrib(const std::string& path, bool followLinks, std::uint8_t& attribute);
// The same for entry `name` of the open folder `folderFd` (host path `folder`), links followed.
bool ReadDosAttribAt(int folderFd, const std::string& folder, const std::string& name, std::uint8_t& attribute);

}  // namespace host
