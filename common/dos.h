// The DOS service operations: everything the DOS tools take from the system.
//
// Tools include this header and nothing of the platform. The operations behave
// as DOS's do; the implementation behind them (common/host/ for Linux) is
// linked in, so another backend replaces those files without touching a tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace dos {

// A DOS text: bytes in code page 437. Operations cut what they deliver to the
// capacity that the caller's variable has (255 unless a shorter limit applies).
using Text = std::string;
inline constexpr std::size_t kMaxText = 255;

// Returns text cut to at most `limit` characters.
inline Text CutTo(Text text, std::size_t limit = kMaxText) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

// 0 is success; anything else is a DOS error code.
using ResultCode = std::uint16_t;
inline constexpr ResultCode kSuccess = 0;
inline constexpr ResultCode kFileNotFound = 2;
inline constexpr ResultCode kPathNotFound = 3;
inline constexpr ResultCode kAccessDenied = 5;
inline constexpr ResultCode kInvalidDrive = 15;
inline constexpr ResultCode kNoMoreFiles = 18;
inline constexpr ResultCode kCriticalErrorBase = 150;   // + the critical-error number
inline constexpr ResultCode kDriveNotReady = 152;       // functions 39h and above
inline constexpr ResultCode kOldFunctionFailure = 65535;  // critical error in older functions

// Attribute bits of a directory entry.
inline constexpr std::uint8_t kAttrReadOnly = 0x01;
inline constexpr std::uint8_t kAttrHidden = 0x02;
inline constexpr std::uint8_t kAttrSystem = 0x04;
inline constexpr std::uint8_t kAttrVolumeLabel = 0x08;
inline constexpr std::uint8_t kAttrDirectory = 0x10;
inline constexpr std::uint8_t kAttrArchive = 0x20;

// ---- Command line and program end -------------------------------------

// Number of words in the command tail (runs of characters <= 32 separate).
int ArgCount();
// Word `index` (1-based) of the command tail, empty when there is none;
// index 0 is the DOS path of the running program, empty when no drive holds it.
Text ArgText(int index);
// Releases the console, records the DOS state, ends the process with `code`.
[[noreturn]] void EndProgram(int code);

// ---- The three stops -----------------------------------------------------

// "Runtime error NNN at XXXX:YYYY." on standard output, exit code = `code`.
[[noreturn]] void IoErrorStop(ResultCode code);
// The I/O error stop with code 203, for a memory request the pool refuses.
[[noreturn]] void MemoryStop();
// "^C" and a line end on the screen, exit code 255.
[[noreturn]] void BreakStop();

// ---- Drives and directories ---------------------------------------------

// drive 0 = current, 1 = A:. "C:\WORK", "C:\" at the root; letter, ":" and "\"
// alone when the drive cannot be asked. Never fails.
Text GetCurrentDir(int drive);
// "" does nothing; "D:" selects D: keeping its directory (15 when D: cannot
// become current); "D:\X", "\X", "X", ".." set a drive's directory.
ResultCode ChangeDir(const Text& path);
// Free bytes of the drive, kept in 64 bits; -1 when the drive is invalid.
std::int64_t DiskFreeBytes(int drive);

struct SystemDate {
  std::uint16_t year = 1980;   // 1980..2099
  std::uint16_t month = 1;     // 1..12
  std::uint16_t day = 1;       // 1..31
  std::uint16_t dayOfWeek = 0; // 0 = Sunday
};
// The host's local date moved by the DOS date setting.
SystemDate GetSystemDate();
// Sets the DOS date (the host's clock is never touched); 0, or 1 for a date
// DOS does not accept (years 1980..2099, a real day of the month).
ResultCode SetSystemDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// ---- Directory search ---------------------------------------------------

// The backend's state of one search; it travels in its FoundEntry, so an
// abandoned search is released with its record.
struct SearchState;

struct FoundEntry {
  std::shared_ptr<SearchState> search;
  std::uint8_t attribute = 0;
  std::uint32_t timeStamp = 0;  // packed time in the low 16 bits, date in the high 16
  std::uint64_t size = 0;       // 64 bits: large files keep their true size
  Text name;                    // NAME.EXT, at most 12 characters
};

// First entry matching `pattern` (DOS wildcards, cut to 79 characters) that
// `mask` admits: entries without hidden/system/directory bits, plus those whose
// such bits all lie in `mask`; a mask of exactly 0x08 gives the volume label.
ResultCode FindFirstEntry(const Text& pattern, std::uint8_t mask, FoundEntry& entry);
// The next entry of the search `entry` holds; 18 when there is none.
ResultCode FindNextEntry(FoundEntry& entry);

// ---- Name operations ------------------------------------------------------

// Full upper-case path with "." and ".." resolved, at most 79 characters.
// With C:\WORK current: "a.txt" => "C:\WORK\A.TXT", "..\b" => "C:\B", "D:" => D:'s directory.
Text ExpandFileName(const Text& name);

struct SplitName {
  Text directory;  // up to and including the last "\" or ":", at most 67
  Text name;       // up to the first "." after it, at most 8
  Text extension;  // from that "." on, at most 4
};
// "C:\WORK\LONGFILENAME.TEXT" => {"C:\WORK\", "LONGFILE", ".TEX"}.
SplitName SplitFileName(const Text& path);

// ---- Memory pool -----------------------------------------------------------

// The largest block an AllocBlock can still get.
std::size_t LargestFreeBlock();
// A block of `size` bytes; the memory stop when the pool cannot supply it.
void* AllocBlock(std::size_t size);
void FreeBlock(void* block, std::size_t size);

// ---- Output text file -------------------------------------------------------
// One file at a time, written through a 128-byte buffer. Every failure ends
// the program through the I/O error stop, so callers need not test.

void CreateTextFile(const Text& name);
void FileWrite(const Text& text);
void FileWriteLine(const Text& text);  // text, then CR LF
void CloseTextFile();                  // no end-of-file character is added

// Deletes a file (not a directory); 2 when it is not there, 5 when refused.
ResultCode DeleteFile(const Text& name);

// ---- Console ------------------------------------------------------------------

// Written at the cursor with the teletype rules: CR, LF, backspace, bell; the
// wrap after column 80; the window scrolls at its bottom.
void ConsoleWrite(const Text& text);
void ConsoleWriteLine(const Text& text = {});
// Waits for a key; a key without a character gives 0, then its scan code.
std::uint8_t ReadKeyPress();
// True when a key waits; takes nothing.
bool KeyWaiting();
// The cursor's row in the window, from 1.
int CursorRow();
// Column and row from 1; a position outside the window is ignored.
void MoveCursor(int column, int row);
// Clears from the cursor to the right edge; the cursor stays.
void ClearLineEnd();

}  // namespace dos

// The tool's own code. The program's main (common/host/program_main.cpp)
// binds the console and reads the DOS state before it calls this, and ends
// the program with EndProgram(0) when it returns.
void DosMain();
