// The settings of one listing, read from the command line, and the directory
// the run started in.
#pragma once

#include <array>
#include <cstdint>

#include "dos.h"

namespace sans {

enum class AttrSetting : std::uint8_t { NotGiven = 0, Wanted = 1, Negated = 2 };

// The five attribute letters of /A, in the order of AttrSettings.
struct AttrLetter {
  char letter;
  std::uint8_t bit;
};
inline constexpr std::array<AttrLetter, 5> kAttrLetters{{
    {'d', dos::kAttrDirectory},
    {'a', dos::kAttrArchive},
    {'s', dos::kAttrSystem},
    {'h', dos::kAttrHidden},
    {'r', dos::kAttrReadOnly},
}};

struct ListSettings {
  dos::Text Pattern = "*.*";
  bool OnlyNonMatching = false;  // /I
  bool PauseEachScreen = false;  // /P
  bool WideFormat = false;       // /W, cleared when BareFormat is set
  bool Recurse = false;          // /S
  bool BareFormat = false;       // /B
  bool LowerCaseOutput = false;  // /L
  std::array<AttrSetting, kAttrLetters.size()> AttrSettings{};
  bool NegationUsed = false;     // any "-" in an /A option
};

// The run's one settings record, filled by ParseCommandLine.
inline ListSettings listSettings;

// The current directory of the current drive at the start ("C:\WORK"); the
// run returns to it on every ending except the help and the stops.
inline dos::Text InitialDir;

}  // namespace sans
