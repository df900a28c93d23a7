// Builds the temporary drives of a test and the variables that point the host layer at them.
#include "fixture_drives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace testing_support {
namespace fs = std::filesystem;

// Builds a test's drives as folders below one temporary root and keeps two maps beside them:
// drives_ says where a drive's files go, and variables_ holds what the started program gets to
// see. A drive has to be made or mapped first, because the helpers that add or change files find
// it through HostPath. Failures are recorded with ADD_FAILURE and the test goes on. Modification
// times go through ToEpoch, which shifts year and month to the tm base of 1900 and 0 and leaves
// daylight saving to mktime.
std::time_t ToEpoch(const LocalTime& time) {
  std::tm parts{};
  parts.tm_year = time.year - 1900;
  parts.tm_mon = time.month - 1;
  parts.tm_mday = time.day;
  parts.tm_hour = time.hour;
  parts.tm_min = time.minute;
  parts.tm_sec = time.second;
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

FixtureDrives::FixtureDrives() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/doskit-test-XXXXXX";
  // mkdtemp writes the chosen name over the X characters, so `pattern` holds the real folder
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
  }
  root_ = pattern;
  variables_["DOSKIT_STATE"] = StatePath().string();
  variables_["DOSKIT_CDFILE"] = CdFilePath().string();
}

FixtureDrives::~FixtureDrives() {
  // With an error code, a file system error does not throw out of the destructor. A folder that
  // MapDrive took from outside root_ is left alone.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string FixtureDrives::DriveVariable(char letter) {
  // toupper is undefined for negative values, which a plain char can hold; hence the cast.
  return std::string("DOSKIT_DRIVE_") + char(std::toupper(static_cast<unsigned char>(letter)));
}

fs::path FixtureDrives::MakeDrive(char letter) {
  const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
  auto known = drives_.find(upper);
  // A drive set by MapDrive counts as known too: its mapped folder is returned and no new one is
  // made.
  if (known != drives_.end()) return known->second;
  fs::path folder = root_ / (std::string("drive_") + char(std::tolower(upper)));
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) ADD_FAILURE() << "cannot make " << folder << ": " << error.message();
  MapDrive(upper, folder);
  return folder;
}

void FixtureDrives::MapDrive(char letter, const fs::path& hostFolder) {
  const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
  drives_[upper] = hostFolder;
  variables_[DriveVariable(upper)] = hostFolder.string();
}

void FixtureDrives::MakeDriveWithoutMedium(char letter) {
  const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
  // Forgetting the folder makes HostPath report later attempts to put files on this drive, while
  // the program still gets the variable.
  drives_.erase(upper);
  variables_[DriveVariable(upper)] = (root_ / (std::string("no_medium_") + upper)).string();
}

void FixtureDrives::RemoveDrive(char letter) {
  const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
  drives_.erase(upper);
  // The entry is set empty and not erased, since without it the program would find the variable
  // unset, which is a different state.
  variables_[DriveVariable(upper)] = "";
}

fs::path FixtureDrives::HostPath(char letter, const std::string& relative) const {
  const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
  auto known = drives_.find(upper);
  if (known == drives_.end()) {
    ADD_FAILURE() << "drive " << upper << ": was not made by this fixture";
    // ADD_FAILURE does not stop the test, so the caller still needs a path, and this one stays
    // inside the temporary folder.
    return root_ / relative;
  }
  // Joining an empty path would add a trailing separator, and the result would no longer equal the
  // folder that MakeDrive returned.
  return relative.empty() ? known->second : known->second / relative;
}

fs::path FixtureDrives::AddFolder(char letter, const std::string& relative) {
  fs::path folder = HostPath(letter, relative);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) ADD_FAILURE() << "cannot make " << folder << ": " << error.message();
  return folder;
}

fs::path FixtureDrives::AddFile(char letter, const std::string& relative, std::uint64_t size) {
  fs::path file = HostPath(letter, relative);
  std::error_code error;
  // An error here is not looked at by itself: without the folder no file comes into being, and
  // resize_file below then fails and reports it.
  fs::create_directories(file.parent_path(), error);
  { std::ofstream create(file, std::ios::binary | std::ios::trunc); }
  fs::resize_file(file, size, error);  // sparse: large sizes cost no disk
  if (error) ADD_FAILURE() << "cannot make " << file << ": " << error.message();
  return file;
}

fs::path FixtureDrives::AddFile(char letter, const std::string& relative, std::uint64_t size,
                                const LocalTime& modified) {
  fs::path file = AddFile(letter, relative, size);
  // The time is set last because creating and resizing the file change it.
  SetModified(letter, relative, modified);
  return file;
}

fs::path FixtureDrives::AddTextFile(char letter, const std::string& relative,
                                    const std::string& contents) {
  fs::path file = HostPath(letter, relative);
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << contents;
  if (!out) ADD_FAILURE() << "cannot write " << file;
  return file;
}

void FixtureDrives::SetModified(char letter, const std::string& relative,
                                const LocalTime& modified) {
  fs::path file = HostPath(letter, relative);
  timespec times[2];
  times[0].tv_sec = times[1].tv_sec = ToEpoch(modified);
  times[0].tv_nsec = times[1].tv_nsec = 0;
  // For a symbolic link this sets the time of the link itself, not of its target.
  if (utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    ADD_FAILURE() << "cannot set the time of " << file;
  }
}

void FixtureDrives::SetDosAttributes(char letter, const std::string& relative,
                                     std::uint8_t attributes) {
  fs::path file = HostPath(letter, relative);
  char text[8];
  // The longest text, "0xff", fits easily. `length` leaves out the terminating zero, so the
  // attribute holds just the characters, four for 0x22.
  const int length = std::snprintf(text, sizeof text, "0x%x", unsigned(attributes));
  if (setxattr(file.c_str(), "user.DOSATTRIB", text, std::size_t(length), 0) != 0) {
    ADD_FAILURE() << "cannot set user.DOSATTRIB on " << file;
  }
}

void FixtureDrives::SetLabelFile(char letter, const std::string& label) {
  AddTextFile(letter, ".windows-label", label + "\n");
}

void FixtureDrives::SetLabelVariable(char letter, const std::string& label) {
  variables_[std::string("DOSKIT_LABEL_") + char(std::toupper(static_cast<unsigned char>(letter)))] =
      label;
}

std::string FixtureDrives::ReadCdFile() const {
  std::ifstream in(CdFilePath(), std::ios::binary);
  // When the file is missing the stream has failed, so the first iterator already equals the end
  // and the result is "".
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FixtureDrives::SetVariable(const std::string& name, const std::string& value) {
  variables_[name] = value;
}

fs::path FixtureDrives::DefaultWorkingDirectory() const {
  auto c = drives_.find('C');
  // C: also counts as not made after RemoveDrive or MakeDriveWithoutMedium, since both erase it
  // from drives_.
  return c != drives_.end() ? c->second : root_;
}

}  // namespace testing_support
