// The counters of a listing, shared by the walk and the output.
#pragma once

#include <cstdint>

#include "dos.h"

namespace sans {

struct ListState {
  std::int32_t ShownCount = 0;       // entries shown in the directory being listed
  std::int64_t ShownBytes = 0;       // their bytes, in 64 bits for large files
  std::int32_t TotalShownCount = 0;  // over all directories of an /S walk
  std::int64_t TotalShownBytes = 0;
  std::uint16_t LineCount = 0;       // screen lines counted for the pause of /P
  std::uint16_t WideColumn = 0;      // cells in the current row of /W, 0 to 4
  dos::Text WalkDir;                 // the directory the /S walk lists now
};

// The run's one listing state.
inline ListState listState;

}  // namespace sans
