// Fuzzes headertracker's path file reader: one search folder per piece of the
// file, each ending in "/" and holding no backslash.
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "name_list.h"
#include "run_state.h"
#include "search_driver.h"
#include "tracer_reference.h"

namespace {

// The folder of one piece, by the path file's rule, for comparison.
std::string ReferenceFolder(std::string piece) {
  if (!piece.empty() && piece.back() == '\n') piece.pop_back();
  if (piece.empty() || (piece.back() != '/' && piece.back() != '\\')) piece += '/';
  for (char& c : piece) {
    if (c == '\\') c = '/';
  }
  return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::ScratchFile scratch;
  static std::FILE* sink = std::fopen("/dev/null", "w");
  const std::string_view bytes = fuzz::BytesOf(data, size);
  const std::string path = scratch.Write(bytes);

  tracer::RunState run;
  run.messages = sink;
  run.path_name = path.c_str();
  tracer::InitList(run.paths);
  tracer::PfadeLesen(run);

  std::vector<std::string> want;
  for (const std::string& piece : fuzz::ReferencePieces(bytes)) want.push_back(ReferenceFolder(piece));
  std::vector<std::string> got;
  for (const tracer::NameNode* node = run.paths.first; tracer::IsEntry(node); node = node->next) {
    const std::string folder(node->Text());
    FUZZ_CHECK(!folder.empty() && folder.back() == '/');
    FUZZ_CHECK(folder.find('\\') == std::string::npos);
    FUZZ_CHECK(folder.find('\n') == std::string::npos);
    got.push_back(folder);
  }
  FUZZ_CHECK(got == want);
  return 0;
}
