// A DOS program for HUNT's tests: writes the current directory of each drive
// named on its command line ("C D" => "C:\WORK", "D:\GAMES"), one per line, so
// that a test can see what a run of HUNT left behind in the DOS state.
#include "dos.h"

void DosMain() {
  for (int i = 1; i <= dos::ArgCount(); ++i) {
    const dos::Text word = dos::ArgText(i);
    const int drive = (word[0] & ~0x20) - 'A' + 1;
    dos::ConsoleWriteLine(dos::GetCurrentDir(drive));
  }
}
