// The one translation of host errors (errno) into DOS error codes.
#pragma once

#include "dos.h"

namespace host {

// The DOS code for errno `error`: ENOENT => 2, ENOTDIR => 3, EACCES => 5,
// ENOSPC/EFBIG/EDQUOT => 39 (disk full), EROFS => 150 (write protected, as a
// critical error of the newer functions), EIO => 29 when writing, else 30.
dos::ResultCode DosCodeOfErrno(int error, bool writing = false);

}  // namespace host
