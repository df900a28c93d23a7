// Throw-away DOS drives for end-to-end tests: host folders, files, times, attributes, labels.
//
// A FixtureDrives owns one temporary folder (removed with everything in it
// when the object goes) and the environment that points the host layer into
// it: a DOSKIT_DRIVE_x per drive made here, DOSKIT_STATE and DOSKIT_CDFILE.
// Pass it to a TerminalSession or RunWithoutTerminal (terminal_harness.h).
//
//   FixtureDrives drives;
//   drives.MakeDrive('C');                           // C: = <temp>/drive_c
//   drives.AddFile('C', "WORK/a.txt", 1234, {2023, 5, 17, 14, 30, 0});
//   drives.SetDosAttributes('C', "WORK/a.txt", 0x22); // user.DOSATTRIB "0x22"
//   drives.SetLabelFile('C', "MYDISK");               // .windows-label
//   drives.MakeDriveWithoutMedium('A');              // variable names a missing folder
//
// Paths given to the helpers are relative to the drive's root, with "/" as the
// separator, in UTF-8 as they are on the host. Every helper fails the current
// test (ADD_FAILURE) when the file system refuses, and returns normally.
#pragma once

#include <ctime>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

// A local date and time for a file's modification time (the host layer shows
// local time, as DOS does).
struct LocalTime {
  int year = 2000;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class FixtureDrives {
 public:
  FixtureDrives();   // makes the temporary folder (under $TMPDIR or /tmp)
  ~FixtureDrives();  // removes it
  FixtureDrives(const FixtureDrives&) = delete;
  FixtureDrives& operator=(const FixtureDrives&) = delete;

  // The temporary folder itself.
  const std::filesystem::path& Root() const { return root_; }

  // Makes drive `letter` (A..Z, either case) as the folder <root>/drive_<x>
  // and returns that folder. Making a drive twice returns the same folder.
  std::filesystem::path MakeDrive(char letter);
  // Points drive `letter` at its own host folder (must exist), e.g. a folder
  // shared with another drive.
  void MapDrive(char letter, const std::filesystem::path& hostFolder);
  // The drive's variable names a folder that does not exist: "drive not ready".
  void MakeDriveWithoutMedium(char letter);
  // The drive's variable is set but empty: the drive is removed (C: too).
  void RemoveDrive(char letter);

  // The host folder of drive `letter` joined with `relative` ("" => the root).
  std::filesystem::path HostPath(char letter, const std::string& relative = "") const;

  // Makes the folder (and its parents) on the drive; returns its host path.
  std::filesystem::path AddFolder(char letter, const std::string& relative);
  // Makes a file of `size` bytes (parents included); returns its host path.
  std::filesystem::path AddFile(char letter, const std::string& relative, std::uint64_t size = 0);
  // The same, then sets its modification time.
  std::filesystem::path AddFile(char letter, const std::string& relative, std::uint64_t size,
                                const LocalTime& modified);
  // A file with exactly these contents.
  std::filesystem::path AddTextFile(char letter, const std::string& relative,
                                    const std::string& contents);
  // Sets the modification time of an existing file or folder.
  void SetModified(char letter, const std::string& relative, const LocalTime& modified);
  // Writes the DOS attribute byte as the text form of user.DOSATTRIB ("0x22").
  void SetDosAttributes(char letter, const std::string& relative, std::uint8_t attributes);
  // Writes the label into the drive root's .windows-label file.
  void SetLabelFile(char letter, const std::string& label);
  // Sets DOSKIT_LABEL_x (the variable wins over the file).
  void SetLabelVariable(char letter, const std::string& label);

  // The state file and the cd file (neither exists until a program writes it).
  std::filesystem::path StatePath() const { return root_ / "state"; }
  std::filesystem::path CdFilePath() const { return root_ / "cdfile"; }
  // The cd file's contents, "" when the program wrote none.
  std::string ReadCdFile() const;

  // Extra or replaced variables for the program (e.g. TZ, DOSKIT_MEMORY).
  void SetVariable(const std::string& name, const std::string& value);

  // Every variable this fixture sets: the drives, labels, DOSKIT_STATE,
  // DOSKIT_CDFILE and those from SetVariable.
  const std::map<std::string, std::string>& Environment() const { return variables_; }

  // Where a program starts when the test names no folder: the root of C:
  // when this fixture made C:, else the temporary folder.
  std::filesystem::path DefaultWorkingDirectory() const;

 private:
  static std::string DriveVariable(char letter);
  std::filesystem::path root_;
  std::map<std::string, std::string> variables_;
  std::map<char, std::filesystem::path> drives_;
};

// Seconds since the epoch of a local time (mktime, daylight saving decided by it).
std::time_t ToEpoch(const LocalTime& time);

}  // namespace testing_support
