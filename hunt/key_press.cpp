// A key press read whole: the character, or both halves of an extended key.
#include "key_press.h"

#include "dos.h"

namespace hunt {

std::uint8_t ReadKeyCharacter() {
  const std::uint8_t character = dos::ReadKeyPress();
  if (character == 0) dos::ReadKeyPress();
  return character;
}

}  // namespace hunt
