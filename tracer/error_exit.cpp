// Ends a headertracker run with its error line and exit code.
#include "error_exit.h"

#include <cstdio>
#include <cstdlib>

namespace tracer {

void FehlerMelden(std::string_view text, bool memory) {
  // Written without any allocation: this also runs when memory is exhausted.
  std::fputs("ERROR: ", stderr);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputs(memory ? ": Not enough memory.\n" : "\n", stderr);
  EndProgram(kExitFault);
}

void EndProgram(int code) {
  std::exit(code);
}

}  // namespace tracer
