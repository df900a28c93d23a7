// The command line as DOS gives it: a tail of words in code page 437 and the program's path.
#include <unistd.h>

#include <climits>

#include "cp437.h"
#include "dos.h"
#include "host/host_paths.h"
#include "host/host_state.h"

namespace dos {
namespace {

// The cast matters where char is signed: code page 437 letters from 128 up would otherwise be
// negative and count as separators.
bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= 32; }

// The words are split on the first call and kept, so the arguments must be in the state before
// then.
const std::vector<Text>& Words() {
  static const std::vector<Text> words = [] {
    const auto& arguments = host::State().arguments;
    std::string joined;
    // Joining before splitting lets an argument with spaces become several words: "a b" and "c"
    // give three. Element 0 is left out.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      if (i > 1) joined += ' ';
      joined += arguments[i];
    }
    const Text tail = cp437::FromUtf8Lossy(joined, '?');
    std::vector<Text> split;
    std::size_t i = 0;
    while (i < tail.size()) {
      while (i < tail.size() && IsSeparator(tail[i])) ++i;
      const std::size_t start = i;
      while (i < tail.size() && !IsSeparator(tail[i])) ++i;
      // Nothing lies between start and i when separators end the tail; no empty word is added
      // then.
      if (i > start) split.push_back(CutTo(tail.substr(start, i - start)));
    }
    return split;
  }();
  return words;
}

Text ProgramPath() {
  char path[PATH_MAX];
  // readlink adds no terminating zero, so the path is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return CutTo(host::DosPathOfHostPath(std::string(path, std::size_t(length))).value_or(Text()));
}

}  // namespace

int ArgCount() { return int(Words().size()); }

Text ArgText(int index) {
  if (index == 0) return ProgramPath();
  if (index < 0 || std::size_t(index) > Words().size()) return {};
  return Words()[std::size_t(index) - 1];
}

}  // namespace dos
