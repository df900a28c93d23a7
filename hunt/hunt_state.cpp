// The one instance of each part of HUNT's program-wide state.
#include "hunt_state.h"

namespace hunt {

dos::Text InitialDir;
dos::Text ProgName;
dos::Text SearchDrive;
dos::Text Pattern;
StackList PendingList;
StackList ChildList;

}  // namespace hunt
