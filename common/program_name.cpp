// Takes the program's name from the path it was started under.
#include "program_name.h"

namespace common {

dos::Text ProgramName() { return dos::SplitFileName(dos::ArgText(0)).name; }

}  // namespace common
