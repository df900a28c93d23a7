// The DOS state file: its text form and how damage is treated.
#include "host/host_state_file.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(StateFile, ReadsBackWhatItWrites) {
  SavedState state;
  state.dateOffsetDays = -365;
  state.directories[2] = "\\WORK\\SUB";
  state.directories[3] = "\\";
  state.directories[25] = "\\GR\x9A\xE1" "E";
  const SavedState back = ParseState(FormatState(state));
  EXPECT_EQ(back.dateOffsetDays, -365);
  EXPECT_EQ(back.directories, state.directories);
}

TEST(StateFile, TreatsADamagedTextAsEmpty) {
  const char* damaged[] = {
      "",                                           // empty
      "doskit-state 2\nC \\\n",                     // another format
      "doskit-state 1\ndate-offset x\nC \\\n",      // bad number
      "doskit-state 1\nC \\WORK",                   // cut short
      "doskit-state 1\nC WORK\n",                   // not from the root
      "doskit-state 1\n1 \\\n",                     // no drive letter
      "doskit-state 1\ndate-offset 99999999\n",     // beyond any DOS date
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    const SavedState state = ParseState(text);
    EXPECT_EQ(state.dateOffsetDays, 0);
    for (const auto& directory : state.directories) EXPECT_FALSE(directory.has_value());
  }
}

}  // namespace
}  // namespace host
