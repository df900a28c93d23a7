// Walks the current drive's directory tree through the DOS operations, the way
// a recursive directory listing does, and prints what it saw and how long it took.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "dos.h"

namespace {

struct Totals {
  std::uint64_t folders = 0;
  std::uint64_t files = 0;
  std::uint64_t bytes = 0;
};

void Walk(Totals& totals) {
  std::vector<dos::Text> subfolders;
  dos::FoundEntry entry;
  for (dos::ResultCode code = dos::FindFirstEntry("*.*", 0x37, entry); code == dos::kSuccess;
       code = dos::FindNextEntry(entry)) {
    if (entry.attribute & dos::kAttrDirectory) {
      if (entry.name != "." && entry.name != "..") subfolders.push_back(entry.name);
    } else {
      ++totals.files;
      totals.bytes += entry.size;
    }
  }
  for (const dos::Text& name : subfolders) {
    ++totals.folders;
    if (dos::ChangeDir(name) != dos::kSuccess) dos::IoErrorStop(3);
    Walk(totals);
    if (dos::ChangeDir("..") != dos::kSuccess) dos::IoErrorStop(3);
  }
}

}  // namespace

void DosMain() {
  const auto start = std::chrono::steady_clock::now();
  Totals totals;
  Walk(totals);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("dos walk: %llu folders, %llu files, %llu bytes in %.1f ms\n", (unsigned long long)totals.folders,
              (unsigned long long)totals.files, (unsigned long long)totals.bytes, took.count());
}
