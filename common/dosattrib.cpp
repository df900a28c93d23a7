// Decoding and encoding user.DOSATTRIB: Samba's text and NDR-packed forms.
#include "dosattrib.h"

#include <cstdio>

namespace dos {
namespace {

constexpr std::uint32_t kAttribValid = 0x1;  // Samba's XATTR_DOSINFO_ATTRIB

// "0x" and hex digits, the value cut to a byte; nothing unless all of `text` is that.
std::optional<std::uint8_t> ParseHex(std::string_view text) {
  if (text.size() < 3 || text.size() > 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text.substr(2)) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value << 4 | std::uint32_t(digit);
  }
  return std::uint8_t(value & 0xFF);
}

std::uint32_t ReadLittle(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

std::size_t AlignUp(std::size_t offset, std::size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

// The NDR layout: NUL-terminated hex string, padded to 2; uint16 version;
// uint16 union switch (the version again), padded to 4; then valid_flags and
// attrib as uint32 at the start of every version's record.
std::optional<std::uint8_t> DecodeBinary(std::string_view value, std::string_view hex) {
  const std::size_t versionAt = AlignUp(hex.size() + 1, 2);
  if (value.size() < versionAt + 4) return std::nullopt;
  const std::uint32_t version = ReadLittle(value, versionAt, 2);
  if (version < 3 || version > 5 || ReadLittle(value, versionAt + 2, 2) != version) return std::nullopt;
  const std::size_t recordAt = AlignUp(versionAt + 4, 4);
  if (value.size() < recordAt + 8) return std::nullopt;
  if ((ReadLittle(value, recordAt, 4) & kAttribValid) == 0) return ParseHex(hex);
  return std::uint8_t(ReadLittle(value, recordAt + 4, 4) & 0xFF);
}

}  // namespace

std::optional<std::uint8_t> DecodeDosAttrib(std::string_view value) {
  const auto nul = value.find('\0');
  const std::string_view hex = value.substr(0, nul);
  if (nul == std::string_view::npos) return ParseHex(hex);
  const std::string_view after = value.substr(nul + 1);
  if (after.find_first_not_of('\0') == std::string_view::npos && after.size() < 2) return ParseHex(hex);
  if (const auto attribute = DecodeBinary(value, hex)) return attribute;
  return ParseHex(hex);
}

std::string EncodeDosAttrib(std::uint8_t attribute) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%x", unsigned(attribute));
  return std::string(text) + '\0';
}

}  // namespace dos
