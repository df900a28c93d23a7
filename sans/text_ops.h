// The small text operations that the listing layouts are built from.
#pragma once

#include <cstdint>

#include "dos.h"

namespace sans {

// Appends blanks to `text` until it is `length` long, at most 40 in one call;
// a text already as long or longer is unchanged. ("ab", 4) => "ab  ".
void FillTo(dos::Text& text, int length);

// Appends `count` blanks, at most 40; a count of 0 or less appends nothing.
// ("x", 2) => "x  "; ("x", -3) => "x".
void AddBlanks(dos::Text& text, int count);

// A string of digits with "." between groups of three, counted from the right.
// "1234567" => "1.234.567"; "999" => "999"; "1000" => "1.000"; "" => "".
dos::Text GroupThousands(const dos::Text& digits);

// A number in decimal, grouped; a minus sign stays in front of the groups.
// 54645 => "54.645"; 0 => "0"; -1 => "-1"; -1234 => "-1.234".
dos::Text GroupedNumber(std::int64_t number);

// The number modulo 100 with two digits. 5 => "05"; 94 => "94"; 1994 => "94".
dos::Text TwoDigits(unsigned number);

}  // namespace sans
