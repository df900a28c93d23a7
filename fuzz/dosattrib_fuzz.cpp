// Fuzzes the user.DOSATTRIB decoder on any blob, and on Samba's binary forms
// built from the input: it reads no byte outside the value, gives back what
// the encoder wrote, and takes the attribute from where each form keeps it.
#include <string>

#include "dosattrib.h"
#include "fuzz_support.h"

namespace {

std::string HexOf(unsigned value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return "0x" + digits;
}

void AppendLittle(std::string& blob, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) blob += char((value >> (8 * i)) & 0xFF);
}

void PadTo(std::string& blob, std::size_t alignment) {
  while (blob.size() % alignment != 0) blob += '\0';
}

// A value in the NDR form of versions 3 to 5: the hex string with its NUL,
// the version twice, then valid_flags, the attribute and the rest of the record.
void CheckBinaryForm(std::string_view bytes) {
  if (bytes.size() < 8) return;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned hexValue = byte(0);
  const std::uint32_t version = 3 + byte(1) % 3;
  const bool valid = (byte(2) & 1) != 0;
  const std::uint32_t attribute = byte(3) | std::uint32_t(byte(4)) << 8;
  std::string blob = HexOf(hexValue);
  blob += '\0';
  PadTo(blob, 2);
  AppendLittle(blob, version, 2);
  AppendLittle(blob, version, 2);
  PadTo(blob, 4);
  AppendLittle(blob, valid ? 1 : 0, 4);
  AppendLittle(blob, attribute, 4);
  blob += bytes.substr(8);
  const auto decoded = dos::DecodeDosAttrib(blob);
  FUZZ_CHECK(decoded.has_value());
  FUZZ_CHECK(*decoded == (valid ? std::uint8_t(attribute & 0xFF) : std::uint8_t(hexValue)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::BytesOf(data, size);
  (void)dos::DecodeDosAttrib(bytes);  // any blob: only the sanitizers judge

  if (size > 0) {
    FUZZ_CHECK(dos::DecodeDosAttrib(dos::EncodeDosAttrib(data[0])) == data[0]);
    // The text form, with and without its NUL.
    const std::string text = HexOf(data[0] | (size > 1 ? unsigned(data[1]) << 8 : 0u));
    FUZZ_CHECK(dos::DecodeDosAttrib(text) == data[0]);
    FUZZ_CHECK(dos::DecodeDosAttrib(text + '\0') == data[0]);
  }
  CheckBinaryForm(bytes);

  // A value that holds no "0x" text form and no NUL is no attribute.
  if (bytes.find('\0') == std::string_view::npos && (size < 2 || bytes[0] != '0' || (bytes[1] | 0x20) != 'x')) {
    FUZZ_CHECK(!dos::DecodeDosAttrib(bytes).has_value());
  }
  return 0;
}
