// Help, refusal and batch-line text shared by TIMEKEEP and WAYMARKS.
#include "saver_frame.h"

#include "batch_line.h"

namespace savers {

namespace {

// Holds the text that both savers have in common: the help goes to the console, the self-deleting
// end into the text file the caller has open.
const dos::Text kRule(65, '-');
constexpr const char* kAuthorNotice = "  (c) 2026 the doskit developers";
constexpr const char* kContactLine = "Questions and bugs: the doskit issue tracker";
constexpr const char* kUsageTail = " <file.bat>";
constexpr const char* kUsageNote = "<file.bat> stands for output-file";
constexpr int kRefusedExitCode = 1;

}  // namespace

void ShowHelp(const dos::Text& title) {
  dos::ConsoleWriteLine();
  dos::ConsoleWriteLine(kRule);
  dos::ConsoleWriteLine(dos::CutTo(title + kAuthorNotice));
  dos::ConsoleWriteLine(kContactLine);
  dos::ConsoleWriteLine(kRule);
  dos::ConsoleWriteLine(dos::CutTo(dos::ArgText(0) + kUsageTail));
  dos::ConsoleWriteLine();
  dos::ConsoleWriteLine(kUsageNote);
  dos::ConsoleWriteLine(kRule);
}

void EndRefused() { dos::EndProgram(kRefusedExitCode); }

// Call it last, between CreateTextFile and CloseTextFile; it neither opens nor closes the file.
void WriteSelfDelete(const dos::Text& fullName) {
  dos::FileWriteLine("REM Delete this file");
  // Each "%" is doubled because running the batch file halves it again.
  dos::FileWriteLine("del " + BatchQuoted(fullName) + " >nul");
  dos::FileWriteLine("");
}

}  // namespace savers
