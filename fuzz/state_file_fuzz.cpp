// Fuzzes the DOS state file: any text reads as a state (the empty one when
// damaged), what is written reads back unchanged, and the file on disk reads
// as its text does.
#include <string>

#include "fuzz_support.h"
#include "host/host_state_file.h"

namespace {

bool Same(const host::SavedState& a, const host::SavedState& b) {
  return a.dateOffsetDays == b.dateOffsetDays && a.directories == b.directories;
}

bool IsEmpty(const host::SavedState& state) { return Same(state, host::SavedState{}); }

// A state built from the input: an offset and some directories of any bytes.
host::SavedState StateFrom(std::string_view bytes) {
  host::SavedState state;
  if (bytes.size() < 2) return state;
  state.dateOffsetDays = static_cast<signed char>(bytes[0]) * 1000 + static_cast<unsigned char>(bytes[1]);
  bytes.remove_prefix(2);
  int drive = 0;
  fuzz::SplitAt(bytes, '\n', [&](std::string_view directory) {
    if (drive >= 26 || directory.empty()) return;
    drive = (drive + static_cast<unsigned char>(directory[0])) % 26;
    state.directories[drive] = "\\" + std::string(directory.substr(1));
  });
  return state;
}

// Directories without control characters and a date setting within two
// centuries (dates run from 1980 to 2099) are what a run can leave.
bool IsWritable(const host::SavedState& state) {
  if (state.dateOffsetDays > 200 * 366 || state.dateOffsetDays < -200 * 366) return false;
  for (const auto& directory : state.directories) {
    if (!directory) continue;
    for (char c : *directory) {
      if (static_cast<unsigned char>(c) < 0x20) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::ScratchFile scratch;
  const std::string_view bytes = fuzz::BytesOf(data, size);

  const host::SavedState parsed = host::ParseState(bytes);
  for (const auto& directory : parsed.directories) {
    if (directory) FUZZ_CHECK(!directory->empty() && (*directory)[0] == '\\');
  }
  FUZZ_CHECK(Same(host::ParseState(host::FormatState(parsed)), parsed));
  if (size < 60000) FUZZ_CHECK(Same(host::ReadStateFile(scratch.Write(bytes)), parsed));

  // Any state a run can leave survives the file; any other reads as empty.
  const host::SavedState built = StateFrom(bytes);
  const host::SavedState back = host::ParseState(host::FormatState(built));
  if (IsWritable(built)) FUZZ_CHECK(Same(back, built));
  else FUZZ_CHECK(IsEmpty(back));
  host::WriteStateFile(scratch.path(), built);
  FUZZ_CHECK(Same(host::ReadStateFile(scratch.path()), back));
  return 0;
}
