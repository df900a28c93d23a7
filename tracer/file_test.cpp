// Checking the files the user named, and asking before an output file is overwritten.
#include "file_test.h"

#include "error_exit.h"
#include "messages.h"
#include "text_file.h"

namespace tracer {

namespace {

bool IsSeparator(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int ToLowerAscii(int c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

}  // namespace

Answer ReadAnswer(std::FILE* in) {
  int c = std::fgetc(in);
  // Each round takes one whole word, so "yes Y" drops three letters in the first round and accepts
  // the lone Y in the second.
  while (c != EOF) {
    while (c != EOF && IsSeparator(c)) c = std::fgetc(in);
    if (c == EOF) break;
    const int first = ToLowerAscii(c);
    std::size_t length = 0;
    while (c != EOF && !IsSeparator(c)) {
      ++length;
      c = std::fgetc(in);
    }
    // The separator behind the word is already consumed here: after "y rest" the next read from
    // the stream gets the r.
    if (length == 1 && first == 'y') return Answer::kYes;
    if (length == 1 && first == 'n') return Answer::kNo;
  }
  return Answer::kEnd;
}

int FileTest(RunState& run, const char* name, FileMode mode, bool report, bool stop) {
  const bool readable = IsReadableFile(name);
  if (mode == FileMode::kRead && !readable) {
    if (report) std::fprintf(run.messages, kErrSourceMissing, name);
    if (stop) EndProgram(kExitNoFile);
    return 0;
  }
  // A folder is not a readable file, so it passes without a question; creating the report under
  // that name fails later.
  if (mode == FileMode::kWrite && readable) {
    std::fprintf(run.messages, kWarnDestExists, name);
    std::fputs(kAskOverwrite, run.messages);
    // The question ends without a line end, so without the flush it could stay in the buffer while
    // the program waits for input.
    std::fflush(run.messages);
    if (ReadAnswer(run.answers) != Answer::kYes) EndProgram(kExitNoFile);
  }
  return 1;
}

}  // namespace tracer
