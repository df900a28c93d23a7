// The command line of SANS: its pattern, switches and /A options.
#include "command_line.h"

#include "help.h"
#include "messages.h"
#include "name_matching.h"
#include "pattern.h"
#include "run_end.h"

namespace sans {

namespace {

// The index of `letter` among kAttrLetters, or -1.
int AttrIndex(char letter) {
  for (std::size_t i = 0; i < kAttrLetters.size(); ++i)
    if (kAttrLetters[i].letter == letter) return int(i);
  return -1;
}

// Sets the switch that a whole lower-cased option word names; false when it
// names none.
bool ApplySwitch(const dos::Text& word, ListSettings& settings) {
  if (word == "/i") settings.OnlyNonMatching = true;
  else if (word == "/p") settings.PauseEachScreen = true;
  else if (word == "/w") settings.WideFormat = true;
  else if (word == "/s") settings.Recurse = true;
  else if (word == "/b") settings.BareFormat = true;
  else if (word == "/l") settings.LowerCaseOutput = true;
  else return false;
  return true;
}

// One argument that begins with "/"; ends the program when it is no option.
void ReadOption(const dos::Text& argument, ListSettings& settings) {
  dos::Text word = argument;
  common::LowerName(word);
  if (word == "/?") ShowHelp();
  if (ApplySwitch(word, settings)) return;
  if (word.size() >= 2 && word[1] == 'a') {
    if (!ApplyAttributeOption(word, settings))
      ExitWithMessage(kParameterFormat + common::UpperName(argument.substr(2)));
    return;
  }
  ExitWithMessage(kOptionNotAllowed + word);
}

}  // namespace

bool ApplyAttributeOption(const dos::Text& lowerArgument, ListSettings& settings) {
  if (lowerArgument == "/a") {
    settings.AttrSettings.fill(AttrSetting::Wanted);
    return true;
  }
  for (std::size_t k = 2; k < lowerArgument.size(); ++k) {
    AttrSetting setting = AttrSetting::Wanted;
    if (lowerArgument[k] == '-') {
      settings.NegationUsed = true;
      setting = AttrSetting::Negated;
      ++k;
      if (k == lowerArgument.size()) return false;
    }
    int index = AttrIndex(lowerArgument[k]);
    if (index < 0) return false;
    settings.AttrSettings[std::size_t(index)] = setting;
  }
  return true;
}

void ParseCommandLine() {
  InitialDir = dos::GetCurrentDir(0);
  listSettings = ListSettings{};
  bool patternSeen = false;
  int count = dos::ArgCount();
  for (int i = 1; i <= count; ++i) {
    // A key typed ahead ends the reading; the listing runs with what was read.
    if (dos::KeyWaiting()) return;
    dos::Text argument = dos::CutTo(dos::ArgText(i));
    if (!argument.empty() && argument[0] == '/') {
      ReadOption(argument, listSettings);
    } else if (!patternSeen) {
      listSettings.Pattern = argument;
      patternSeen = true;
    } else {
      ExitWithMessage(kTooManyParameters + argument);
    }
  }
  if (listSettings.BareFormat) listSettings.WideFormat = false;
  ResolvePattern();
}

}  // namespace sans
