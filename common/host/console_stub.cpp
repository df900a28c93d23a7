// A plain console on standard input and output, until the terminal driver lands.
#include <unistd.h>

#include <cstdio>

#include "cp437.h"
#include "dos.h"
#include "host/console_binding.h"

namespace host {
void BindConsole() {}
void ReleaseConsole() { std::fflush(stdout); }
}  // namespace host

namespace dos {
void ConsoleWrite(const Text& text) { std::fputs(cp437::ToUtf8(text).c_str(), stdout); }
void ConsoleWriteLine(const Text& text) { ConsoleWrite(text + "\r\n"); }
std::uint8_t ReadKeyPress() {
  std::fflush(stdout);
  int c = std::getchar();
  if (c == EOF) BreakStop();
  if (c == 3) BreakStop();
  return std::uint8_t(c);
}
bool KeyWaiting() { return false; }
int CursorRow() { return 1; }
void MoveCursor(int, int) {}
void ClearLineEnd() {}
}  // namespace dos
