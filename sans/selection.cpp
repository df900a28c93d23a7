// Which directory entries a listing shows.
#include "selection.h"

#include "name_matching.h"

namespace sans {

// Decides for each entry whether a listing shows it: IsShown joins the attribute filter with the
// name match, and both depend only on the settings and the entry passed in.
bool PassesAttributeFilter(const ListSettings& settings, std::uint8_t attribute) {
  bool anyWanted = false;
  bool hasWantedBit = false;
  for (std::size_t i = 0; i < kAttrLetters.size(); ++i) {
    bool hasBit = (attribute & kAttrLetters[i].bit) != 0;
    if (settings.AttrSettings[i] == AttrSetting::Negated && hasBit) return false;
    if (settings.AttrSettings[i] == AttrSetting::Wanted) {
      anyWanted = true;
      hasWantedBit = hasWantedBit || hasBit;
    }
  }
  // Negated bits have already been rejected, so wanted letters demand nothing more: /AD-H admits
  // plain files too.
  if (settings.NegationUsed) return true;
  if (anyWanted) return hasWantedBit;
  return (attribute & (dos::kAttrHidden | dos::kAttrSystem)) == 0;
}

bool IsShown(const ListSettings& settings, const dos::FoundEntry& entry) {
  // The != turns only the name test round under /I; the attribute filter stays as it is.
  return PassesAttributeFilter(settings, entry.attribute) &&
         common::NameMatches(settings.Pattern, entry.name) != settings.OnlyNonMatching;
}

}  // namespace sans
