// Fuzzes the DOS names of a folder's host names (any bytes): every name is a
// valid upper-case 8.3 name, no two are the same, valid short names keep
// themselves, and the order the folder is read in changes nothing.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "alias_83.h"
#include "dos_names.h"
#include "fuzz_support.h"

namespace {

// The names a host folder can hold: not empty, no "/", not "." or "..", each once.
std::vector<std::string> FolderNames(std::string_view bytes) {
  std::set<std::string> names;
  fuzz::SplitAt(bytes, '\0', [&](std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return;
    names.emplace(name);
  });
  std::vector<std::string> list(names.begin(), names.end());
  // Folders are read in no particular order: start from a shuffled one.
  std::rotate(list.begin(), list.begin() + (list.empty() ? 0 : bytes.size() % list.size()), list.end());
  return list;
}

void CheckParts(const std::string& hostName) {
  const dos::AliasParts parts = dos::AliasPartsOf(hostName);
  FUZZ_CHECK(parts.extension.size() <= 3);
  for (const dos::Text* part : {&parts.base, &parts.extension}) {
    for (char c : *part) FUZZ_CHECK(c != ' ' && c != '.' && !dos::IsForbiddenNameChar(c) && dos::UpperNameChar(c) == c);
  }
  const dos::Text shortName = dos::ShortNameOf(hostName);
  if (!shortName.empty()) FUZZ_CHECK(dos::IsShortName(shortName));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> hostNames = FolderNames(fuzz::BytesOf(data, size));
  const std::vector<dos::Text> dosNames = dos::DosNamesOf(hostNames);
  FUZZ_CHECK(dosNames.size() == hostNames.size());

  std::set<dos::Text> seen;
  std::map<dos::Text, std::string> firstClaim;  // a valid short name and the host name that wins it
  for (std::size_t i = 0; i < hostNames.size(); ++i) {
    CheckParts(hostNames[i]);
    const dos::Text& name = dosNames[i];
    FUZZ_CHECK(dos::IsShortName(name) && name.size() <= 12);
    FUZZ_CHECK(dos::UpperNameText(name) == name);
    FUZZ_CHECK(seen.insert(name).second);
    const dos::Text shortName = dos::ShortNameOf(hostNames[i]);
    if (shortName.empty()) continue;
    auto [claim, fresh] = firstClaim.emplace(shortName, hostNames[i]);
    if (!fresh && hostNames[i] < claim->second) claim->second = hostNames[i];
  }
  for (std::size_t i = 0; i < hostNames.size(); ++i) {
    const dos::Text shortName = dos::ShortNameOf(hostNames[i]);
    const bool wins = !shortName.empty() && firstClaim[shortName] == hostNames[i];
    if (wins) FUZZ_CHECK(dosNames[i] == shortName);
    else FUZZ_CHECK(dosNames[i].find('~') != std::string::npos);
  }

  // The same folder read in another order gives every entry the same name.
  std::vector<std::string> reversed(hostNames.rbegin(), hostNames.rend());
  const std::vector<dos::Text> again = dos::DosNamesOf(reversed);
  for (std::size_t i = 0; i < hostNames.size(); ++i) FUZZ_CHECK(again[hostNames.size() - 1 - i] == dosNames[i]);
  return 0;
}
