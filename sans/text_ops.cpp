// The small text operations that the listing layouts are built from.
#include "text_ops.h"

#include <algorithm>
#include <string>

namespace sans {

namespace {
constexpr int kMaxBlanksPerCall = 40;
}

void FillTo(dos::Text& text, int length) {
  AddBlanks(text, length - int(text.size()));
}

void AddBlanks(dos::Text& text, int count) {
  if (count <= 0) return;
  text.append(std::size_t(std::min(count, kMaxBlanksPerCall)), ' ');
}

dos::Text GroupThousands(const dos::Text& digits) {
  dos::Text grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return grouped;
}

dos::Text GroupedNumber(std::int64_t number) {
  if (number >= 0) return GroupThousands(std::to_string(number));
  // The magnitude of the most negative value does not fit; its digits do.
  dos::Text digits = std::to_string(number).substr(1);
  return "-" + GroupThousands(digits);
}

dos::Text TwoDigits(unsigned number) {
  unsigned n = number % 100;
  return dos::Text{char('0' + n / 10), char('0' + n % 10)};
}

}  // namespace sans
