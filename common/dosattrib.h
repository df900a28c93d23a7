// The user.DOSATTRIB extended attribute in which Samba keeps DOS attributes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

// The DOS attribute byte held in a user.DOSATTRIB value: the text form
// ("0x21", with or without a closing NUL) or Samba's binary forms of versions
// 3, 4 and 5 (a hex string, a version, then a record whose attribute counts
// when its valid-flags say so). Nothing for a value in no known form.
// "0x22" => 0x22, "0x20\0" => 0x20, "junk" => nothing.
std::optional<std::uint8_t> DecodeDosAttrib(std::string_view value);

// The text form of an attribute byte, NUL included: 0x21 => "0x21\0".
std::string EncodeDosAttrib(std::uint8_t attribute);

}  // namespace dos
