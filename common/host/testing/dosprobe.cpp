// A DOS program for the host layer's tests: runs the operations its words name
// and prints each result on standard output, one line per word.
//   cd:PATH  pwd:DRIVE  find:MASK:PATTERN  expand:NAME  free:DRIVE  write:NAME:TEXT
//   fill:NAME:BYTES  del:NAME  date  setdate:Y:M:D  alloc:BYTES  largest  arg0  args  end:CODE  break
//   rmfind:MASK:PATTERN:HOSTFOLDER (removes the host folder after the first entry, then goes on)
//   sh:COMMAND (runs the rest of the word with the host's shell, each "+" a blank, to change
//   the tree between two operations: the command line splits words at blanks)
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dos.h"

namespace {

// Runs every command-line word as one operation, from left to right, in a single process. DosMain
// passes each word to Run, which hands the rest of an sh word to the host's shell, or else splits
// the word with Fields and picks the operation by its first field. A word can thus build on what
// earlier words changed, such as a file written or a folder removed. Words that run to their end
// flush standard output, so their lines stay in order with what a shell command prints itself.
std::vector<std::string> Fields(const std::string& word) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const auto colon = word.find(':', start);
    // A drive letter's colon belongs to its path: "cd:D:\X" is {"cd", "D:\X"}.
    if (colon != std::string::npos && colon == start + 1 && std::isalpha(static_cast<unsigned char>(word[start]))) {
      // The search resumes behind the drive's colon, so "find:0x10:D:\*.*" gives "find", "0x10"
      // and "D:\*.*". A digit before a colon is no drive: "setdate:2024:3:15" still splits into
      // four fields.
      const auto next = word.find(':', colon + 1);
      fields.push_back(word.substr(start, next == std::string::npos ? next : next - start));
      if (next == std::string::npos) break;
      start = next + 1;
      continue;
    }
    // The last field is added even when it is empty, so the result has at least one element, also
    // for an empty word; "write:A.TXT:" yields an empty third field.
    fields.push_back(word.substr(start, colon == std::string::npos ? colon : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return fields;
}

// A field left out reads as empty text, which the number conversions below turn into 0: plain
// "pwd" asks for drive 0.
std::string Field(const std::vector<std::string>& fields, std::size_t i) { return i < fields.size() ? fields[i] : ""; }

// The same entry goes from FindFirstEntry into each FindNextEntry call. Base 0 lets the mask be
// written as 16 or 0x10, and the cast keeps its low 8 bits. The code printed last is the nonzero
// one that ended the loop, whether from the first call or a later one.
void Find(const std::string& mask, const std::string& pattern) {
  dos::FoundEntry entry;
  dos::ResultCode code = dos::FindFirstEntry(pattern, std::uint8_t(std::strtoul(mask.c_str(), nullptr, 0)), entry);
  while (code == 0) {
    std::printf("  %s %02X %llu %08X\n", entry.name.c_str(), entry.attribute, (unsigned long long)entry.size,
                entry.timeStamp);
    code = dos::FindNextEntry(entry);
  }
  std::printf("find %s => %u\n", pattern.c_str(), code);
}

// The order matters: the search is started first, then the folder goes, and only then is the first
// entry printed and the search continued. The pattern is a DOS path, the folder a path for the
// host's shell. The removal runs even if the first search found nothing.
void FindWhileRemoving(const std::string& mask, const std::string& pattern, const std::string& folder) {
  dos::FoundEntry entry;
  dos::ResultCode code = dos::FindFirstEntry(pattern, std::uint8_t(std::strtoul(mask.c_str(), nullptr, 0)), entry);
  const std::string remove = "rm -rf '" + folder + "'";
  if (std::system(remove.c_str()) != 0) std::printf("rm failed\n");
  while (code == 0) {
    std::printf("  %s\n", entry.name.c_str());
    code = dos::FindNextEntry(entry);
  }
  std::printf("rmfind %s => %u\n", pattern.c_str(), code);
}

void Run(const std::string& word) {
  // Taken before Fields sees the word, because a shell command may contain colons of its own.
  if (word.rfind("sh:", 0) == 0) {
    std::string command = word.substr(3);
    // "sh:touch+a.txt" runs "touch a.txt"; every plus is replaced, so a command cannot contain a
    // literal one.
    for (char& c : command) c = c == '+' ? ' ' : c;
    // This is the raw status of std::system, not the exit code: on Linux a command that exits with
    // 1 prints 256.
    std::printf("sh => %d\n", std::system(command.c_str()));
    // This branch returns early and so misses the flush at the end of Run.
    std::fflush(stdout);
    return;
  }
  const auto f = Fields(word);
  const std::string& op = f[0];
  if (op == "cd") std::printf("cd %s => %u\n", Field(f, 1).c_str(), dos::ChangeDir(Field(f, 1)));
  else if (op == "pwd") std::printf("pwd %s\n", dos::GetCurrentDir(std::atoi(Field(f, 1).c_str())).c_str());
  else if (op == "find") Find(Field(f, 1), Field(f, 2));
  else if (op == "rmfind") FindWhileRemoving(Field(f, 1), Field(f, 2), Field(f, 3));
  else if (op == "expand") std::printf("expand %s\n", dos::ExpandFileName(Field(f, 1)).c_str());
  else if (op == "free") std::printf("free %lld\n", (long long)dos::DiskFreeBytes(std::atoi(Field(f, 1).c_str())));
  else if (op == "write") {
    // Only the second and third fields are used: "write:A.TXT:x:y" writes the line "x".
    dos::CreateTextFile(Field(f, 1));
    dos::FileWriteLine(Field(f, 2));
    dos::CloseTextFile();
    std::printf("write %s\n", Field(f, 1).c_str());
  } else if (op == "fill") {
    std::fflush(stdout);
    dos::CreateTextFile(Field(f, 1));
    // Writes one byte per call; a count that is zero, negative or not a number leaves the loop
    // unentered.
    for (long i = std::atol(Field(f, 2).c_str()); i > 0; --i) dos::FileWrite("x");
    dos::CloseTextFile();
    std::printf("fill %s\n", Field(f, 1).c_str());
  } else if (op == "del") std::printf("del %s => %u\n", Field(f, 1).c_str(), dos::DeleteFile(Field(f, 1)));
  else if (op == "date") {
    const auto d = dos::GetSystemDate();
    std::printf("date %04u-%02u-%02u %u\n", d.year, d.month, d.day, d.dayOfWeek);
  } else if (op == "setdate") {
    std::printf("setdate => %u\n", dos::SetSystemDate(std::uint16_t(std::atoi(Field(f, 1).c_str())),
                                                      std::uint16_t(std::atoi(Field(f, 2).c_str())),
                                                      std::uint16_t(std::atoi(Field(f, 3).c_str()))));
  } else if (op == "alloc") {
    std::fflush(stdout);
    // A negative number wraps to a huge size: -1 requests the largest std::size_t.
    dos::AllocBlock(std::size_t(std::atoll(Field(f, 1).c_str())));
    std::printf("alloc %s\n", Field(f, 1).c_str());
  } else if (op == "largest") std::printf("largest %zu\n", dos::LargestFreeBlock());
  else if (op == "arg0") std::printf("arg0 %s\n", dos::ArgText(0).c_str());
  else if (op == "args") {
    std::printf("args %d", dos::ArgCount());
    // Goes one index past the last argument on purpose, to show what ArgText returns there; "args"
    // as the only word prints two brackets.
    for (int i = 1; i <= dos::ArgCount() + 1; ++i) std::printf(" [%s]", dos::ArgText(i).c_str());
    std::printf("\n");
  } else if (op == "end") {
    std::fflush(stdout);
    // No result line is printed for this word; a missing code is passed as 0.
    dos::EndProgram(std::atoi(Field(f, 1).c_str()));
  } else if (op == "break") {
    std::fflush(stdout);
    dos::BreakStop();
  } else std::printf("unknown %s\n", word.c_str());
  std::fflush(stdout);
}

}  // namespace

// Starts at 1 because index 0 is not an operation; the arg0 word prints it.
void DosMain() {
  for (int i = 1; i <= dos::ArgCount(); ++i) Run(dos::ArgText(i));
}
