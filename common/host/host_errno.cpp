// errno to DOS error codes, in one place.
#include "host/host_errno.h"

#include <cerrno>

namespace host {

dos::ResultCode DosCodeOfErrno(int error, bool writing) {
  switch (error) {
    case 0: return dos::kSuccess;
    case ENOENT: return dos::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dos::kPathNotFound;
    case EMFILE:
    case ENFILE: return 4;   // too many open files
    case EACCES:
    case EPERM:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
    case ENOTEMPTY:
    case EEXIST: return dos::kAccessDenied;
    case ENOMEM: return 8;   // insufficient memory
    case EXDEV: return 17;   // not the same device
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 39;   // disk full
    case EROFS: return dos::kCriticalErrorBase + 0;  // write protected
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return dos::kDriveNotReady;
    case EIO: return writing ? 29 : 30;  // write fault, read fault
    default: return 31;      // general failure
  }
}

}  // namespace host
