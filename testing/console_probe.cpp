// A DOS tool that drives the console as its arguments say, for the console's end-to-end tests and benchmark.
//
// Each argument is one step, carried out in order:
//   w:TEXT    ConsoleWrite(TEXT)        l:TEXT  ConsoleWriteLine(TEXT)
//   m:C,R     MoveCursor(C, R)          k       ClearLineEnd
//   row       writes the line "row=N" (CursorRow)
//   key       ReadKeyPress; writes "key=N"
//   keys:N    N keys; writes "keys=A,B,..."
//   waiting   writes "waiting=1" or "waiting=0" (KeyWaiting)
//   await     KeyWaiting until it is true (the key stays), then "waiting=1"
//   flood:N   N lines "line 000001 ...", for long output
//   exit:N    EndProgram(N)
//   abort     crashes (std::abort)
//   busy:MS   works for MS milliseconds without a console call
// In TEXT, "\r", "\n", "\b", "\a", "\s" (a blank) and "\xHH" stand for those bytes.
#include <chrono>
#include <cstdlib>
#include <string>

#include "dos.h"

namespace {

dos::Text Unescape(const dos::Text& text) {
  dos::Text out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    const char kind = text[++i];
    switch (kind) {
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case 'b': out += '\b'; break;
      case 'a': out += '\a'; break;
      case 's': out += ' '; break;
      case 'x':
      case 'X':
        if (i + 2 < text.size()) {
          out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
          i += 2;
        }
        break;
      default: out += kind;
    }
  }
  return out;
}

bool Starts(const dos::Text& word, const char* prefix, dos::Text& rest) {
  const dos::Text p(prefix);
  if (word.compare(0, p.size(), p) != 0) return false;
  rest = word.substr(p.size());
  return true;
}

void Flood(int count) {
  std::string line = "line 000000 of the long output, written through the screen driver";
  for (int i = 1; i <= count; ++i) {
    std::string number = std::to_string(i);
    line.replace(5 + 6 - number.size(), number.size(), number);
    dos::ConsoleWriteLine(line);
  }
}

void Step(const dos::Text& word) {
  dos::Text rest;
  if (Starts(word, "w:", rest)) {
    dos::ConsoleWrite(Unescape(rest));
  } else if (Starts(word, "l:", rest)) {
    dos::ConsoleWriteLine(Unescape(rest));
  } else if (Starts(word, "m:", rest)) {
    const auto comma = rest.find(',');
    dos::MoveCursor(std::stoi(rest.substr(0, comma)), std::stoi(rest.substr(comma + 1)));
  } else if (word == "k") {
    dos::ClearLineEnd();
  } else if (word == "row") {
    dos::ConsoleWriteLine("row=" + std::to_string(dos::CursorRow()));
  } else if (word == "key") {
    dos::ConsoleWriteLine("key=" + std::to_string(dos::ReadKeyPress()));
  } else if (Starts(word, "keys:", rest)) {
    dos::Text line = "keys=";
    for (int i = std::stoi(rest); i > 0; --i) {
      line += std::to_string(dos::ReadKeyPress());
      if (i > 1) line += ',';
    }
    dos::ConsoleWriteLine(line);
  } else if (word == "waiting") {
    dos::ConsoleWriteLine(dos::KeyWaiting() ? "waiting=1" : "waiting=0");
  } else if (word == "await") {
    while (!dos::KeyWaiting()) {
    }
    dos::ConsoleWriteLine("waiting=1");
  } else if (Starts(word, "flood:", rest)) {
    Flood(std::stoi(rest));
  } else if (Starts(word, "busy:", rest)) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::stoi(rest));
    while (std::chrono::steady_clock::now() < end) {
    }
  } else if (word == "abort") {
    std::abort();
  } else if (Starts(word, "exit:", rest)) {
    dos::EndProgram(std::stoi(rest));
  }
}

}  // namespace

void DosMain() {
  for (int i = 1; i <= dos::ArgCount(); ++i) Step(dos::ArgText(i));
}
