// Reading one whole key press from the keyboard.
#pragma once

#include <cstdint>

namespace hunt {

// Waits for one key and returns its character; 0 for a key without one
// (function and cursor keys), whose scan code is taken with it, so that it
// never reaches a later read as a character (Home's scan code is 'G').
std::uint8_t ReadKeyCharacter();

}  // namespace hunt
