// The pure text rules of batch lines; the runner carries the lines out.
#include "batch_line.h"

#include <cctype>

namespace savers {

namespace {

// Turns the text of one batch line into a command, in two steps that must run in this order:
// ExpandPercents resolves the percent signs, then ParseBatchLine cuts the result into prefix,
// word, redirection and argument. BatchQuoted goes the other way and doubles percent signs, so
// that a name survives the expansion. ParseBatchDate serves the argument of "date" and moves one
// position through the text with ReadNumber and ReadSeparator. The functions keep no state between
// calls; what they find is in their results.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Characters that end a command word, as the interpreter splits "cd\" and "echo.".
bool EndsCommandWord(char c) {
  // A colon does not end the word, so "C:\X.EXE" gives the word "C:" and the argument "\X.EXE".
  return IsBlank(c) || c == '\\' || c == '.' || c == '/' || c == '=' || c == ',' || c == ';' ||
         c == '>' || c == '<' || c == '|';
}

dos::Text Trimmed(const dos::Text& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

dos::Text WithoutLeadingBlanks(const dos::Text& text) {
  std::size_t begin = 0;
  while (begin < text.size() && IsBlank(text[begin])) ++begin;
  return text.substr(begin);
}

dos::Text Lower(dos::Text text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Takes a redirection of the output (">x", ">>x") out of `rest`.
void TakeRedirection(dos::Text& rest, BatchCommand& command) {
  const auto arrow = rest.find('>');
  if (arrow == dos::Text::npos) return;
  std::size_t start = arrow + 1;
  if (start < rest.size() && rest[start] == '>') ++start;
  while (start < rest.size() && IsBlank(rest[start])) ++start;
  std::size_t end = start;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  // The target ends at the next blank and keeps its case; the lower-case copy serves only the
  // comparison with NUL.
  const dos::Text target = rest.substr(start, end - start);
  const dos::Text targetName = Lower(target);
  if (targetName == "nul" || targetName == "nul:") {
    command.outputToNul = true;
  } else {
    command.redirectTarget = target;
  }
  // Text behind the target stays in the argument: " X.BAT >nul /P" becomes " X.BAT  /P".
  rest = rest.substr(0, arrow) + rest.substr(end);
}

BatchCommandKind KindOfWord(const dos::Text& word) {
  const dos::Text lower = Lower(word);
  if (lower == "echo") return BatchCommandKind::Echo;
  if (lower == "rem") return BatchCommandKind::Remark;
  if (lower == "date") return BatchCommandKind::Date;
  if (lower == "cd" || lower == "chdir") return BatchCommandKind::ChangeDir;
  if (lower == "del" || lower == "erase") return BatchCommandKind::Delete;
  if (word.size() == 2 && IsLetter(word[0]) && word[1] == ':') return BatchCommandKind::SelectDrive;
  return BatchCommandKind::Unknown;
}

// Reads a decimal number at `pos`; false when there is none.
bool ReadNumber(const dos::Text& text, std::size_t& pos, int& value) {
  const std::size_t start = pos;
  value = 0;
  // Five digits at most keep the value within 99999, so the int cannot overflow. A sixth digit
  // stays unread and fails the separator or end check that follows. The cast is needed because
  // isdigit is undefined for negative char values.
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) &&
         pos - start < 5) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

bool ReadSeparator(const dos::Text& text, std::size_t& pos) {
  if (pos >= text.size()) return false;
  const char c = text[pos];
  if (c != '.' && c != '-' && c != '/') return false;
  ++pos;
  return true;
}

}  // namespace

dos::Text BatchQuoted(const dos::Text& text) {
  dos::Text quoted;
  for (char c : text) {
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted;
}

dos::Text ExpandPercents(const dos::Text& line, const dos::Text& batchName) {
  dos::Text out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '%') {
      out += line[i];
      continue;
    }
    if (i + 1 >= line.size()) break;  // a lone "%" at the end
    const char next = line[i + 1];
    if (next == '%') {
      out += '%';
      ++i;
    } else if (next >= '0' && next <= '9') {
      if (next == '0') out += batchName;
      ++i;
    } else {
      // Moving to the closing "%" skips the whole name, and the loop's own step then passes that
      // sign. Without a closing sign, i stays and the following text is copied as usual.
      const auto close = line.find('%', i + 1);
      // "%NAME%" names a variable, which is empty; a lone "%" is dropped.
      if (close != dos::Text::npos) i = close;
    }
  }
  return out;
}

BatchCommand ParseBatchLine(const dos::Text& line) {
  BatchCommand command;
  dos::Text rest = WithoutLeadingBlanks(line);
  if (!rest.empty() && rest[0] == '@') {
    command.quiet = true;
    rest = WithoutLeadingBlanks(rest.substr(1));
  }
  if (Trimmed(rest).empty()) return command;

  std::size_t wordEnd = 0;
  while (wordEnd < rest.size() && !EndsCommandWord(rest[wordEnd])) ++wordEnd;
  command.word = rest.substr(0, wordEnd);
  command.kind = KindOfWord(command.word);
  // Leaving before the redirection is read keeps a ">" inside a remark plain text.
  if (command.kind == BatchCommandKind::Remark) return command;

  dos::Text argument = rest.substr(wordEnd);
  // The redirection goes before the argument is judged, so "d: >nul" leaves only a blank and
  // remains a change of drive.
  TakeRedirection(argument, command);
  // "C:\X.EXE" is a program to start, not a change of drive.
  if (command.kind == BatchCommandKind::SelectDrive && !Trimmed(argument).empty()) {
    command.kind = BatchCommandKind::Unknown;
  }
  // "echo." prints an empty line: the dot is the separator, not text.
  if (command.kind == BatchCommandKind::Echo && !argument.empty() && argument[0] == '.') {
    command.argument = argument.substr(1);
    command.hasArgument = true;
    return command;
  }
  if (!argument.empty() && IsBlank(argument[0])) argument = argument.substr(1);
  // Echo loses just the one separating blank, so "echo  two blanks" keeps " two blanks".
  command.argument = command.kind == BatchCommandKind::Echo ? argument : Trimmed(argument);
  command.hasArgument = !Trimmed(argument).empty();
  return command;
}

std::optional<BatchDate> ParseBatchDate(const dos::Text& text) {
  const dos::Text date = Trimmed(text);
  std::size_t pos = 0;
  BatchDate result;
  if (!ReadNumber(date, pos, result.day) || !ReadSeparator(date, pos) ||
      !ReadNumber(date, pos, result.month) || !ReadSeparator(date, pos)) {
    return std::nullopt;
  }
  const std::size_t yearStart = pos;
  // Anything left behind the year, as in "5.3.1997x", rejects the whole date.
  if (!ReadNumber(date, pos, result.year) || pos != date.size()) return std::nullopt;
  // The number of digits decides, not the value: "99" becomes 1999 and "05" becomes 2005, while
  // "0099" stays 99.
  if (pos - yearStart <= 2) result.year += result.year >= 80 ? 1900 : 2000;
  return result;
}

}  // namespace savers
