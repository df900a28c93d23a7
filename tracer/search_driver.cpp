// Reading the search folders and following the include entries through them.
#include "search_driver.h"

#include <algorithm>
#include <cstdio>

#include "error_exit.h"
#include "include_scanner.h"
#include "messages.h"
#include "text_file.h"

namespace tracer {

std::string SearchDirectoryOf(std::string_view piece) {
  if (!piece.empty() && piece.back() == '\n') piece.remove_suffix(1);
  std::string folder(piece);
  if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder.push_back('/');
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return folder;
}

void PfadeLesen(RunState& run) {
  std::fputs(kTracePfadeLesen, run.messages);
  TextFile file;
  if (!file.HasBuffer()) FehlerMelden("PfadeLesen", true);
  if (run.path_name == nullptr || !file.Open(run.path_name)) return;
  std::string_view piece;
  while (file.ReadPiece(piece)) Append(run.paths, SearchDirectoryOf(piece));
}

namespace {

// Looks one include entry up; returns true when some place yielded a file.
bool LookUp(RunState& run, std::string_view entry, std::string& candidate) {
  const std::string_view bare = entry.substr(1, entry.size() - 2);
  if (entry.front() == run.delimiters[2]) {
    if (DateiLesen(run, bare) == kNotReadable) return false;
    Append(run.locations, bare);
    return true;
  }
  bool found = false;
  for (const NameNode* folder = run.paths.first; IsEntry(folder); folder = folder->next) {
    candidate.assign(folder->Text()).append(bare);
    if (DateiLesen(run, candidate) == kNotReadable) continue;
    Append(run.locations, candidate);
    found = true;
  }
  return found;
}

}  // namespace

void Suchen(RunState& run) {
  std::fputs(kTraceSuchen, run.messages);
  std::string candidate;
  candidate.reserve(512);
  if (run.input_name != nullptr) DateiLesen(run, run.input_name);
  // Scans append to the include list behind the walk, so the walk reaches them.
  for (const NameNode* entry = run.includes.first; IsEntry(entry); entry = entry->next) {
    const std::string_view text = entry->Text();
    if (text.size() < 2) continue;  // the scanner never stores such an entry
    if (!LookUp(run, text, candidate)) Append(run.not_found, text.substr(1, text.size() - 2));
  }
}

}  // namespace tracer
