// Fuzzes the keyboard decoder on any byte stream: the keys do not depend on
// how the bytes were split into reads, every key without a character is 0
// and a known scan code, no Ctrl-C is lost or made up, and plain ASCII passes
// unchanged.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "key_decoder.h"

namespace {

const std::set<std::uint8_t> kScanCodes = {
    0x0F, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x47, 0x48,
    0x49, 0x4B, 0x4D, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x85, 0x86};

std::vector<std::uint8_t> TakeAll(console::KeyDecoder& decoder) {
  std::vector<std::uint8_t> keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  return keys;
}

// The keys read in one go, the way a program gets them after a quiet pause.
std::vector<std::uint8_t> DecodeWhole(std::string_view bytes, bool lineFeedIsEnter, bool& breakWaiting) {
  console::KeyDecoder decoder(lineFeedIsEnter);
  decoder.Feed(bytes);
  decoder.Decode(true);
  FUZZ_CHECK(!decoder.Pending());
  breakWaiting = decoder.BreakWaiting();
  return TakeAll(decoder);
}

// The same bytes arriving in reads of sizes drawn from `seed`.
std::vector<std::uint8_t> DecodeInReads(std::string_view bytes, bool lineFeedIsEnter, unsigned seed) {
  console::KeyDecoder decoder(lineFeedIsEnter);
  std::vector<std::uint8_t> keys;
  while (!bytes.empty()) {
    seed = seed * 1103515245u + 12345u;
    const std::size_t length = std::min<std::size_t>(bytes.size(), 1 + (seed >> 16) % 7);
    decoder.Feed(bytes.substr(0, length));
    bytes.remove_prefix(length);
    decoder.Decode(false);
    for (std::uint8_t key : TakeAll(decoder)) keys.push_back(key);
  }
  decoder.Decode(true);
  for (std::uint8_t key : TakeAll(decoder)) keys.push_back(key);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool lineFeedIsEnter = (data[0] & 1) != 0;
  const std::string_view bytes = fuzz::BytesOf(data + 1, size - 1);

  bool breakWaiting = false;
  const std::vector<std::uint8_t> keys = DecodeWhole(bytes, lineFeedIsEnter, breakWaiting);
  FUZZ_CHECK(DecodeInReads(bytes, lineFeedIsEnter, data[0]) == keys);

  std::size_t breaks = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == 0) {
      FUZZ_CHECK(i + 1 < keys.size() && kScanCodes.count(keys[i + 1]) == 1);
      ++i;
      continue;
    }
    if (keys[i] == console::kCtrlC) ++breaks;
  }
  FUZZ_CHECK(breaks == std::size_t(std::count(bytes.begin(), bytes.end(), char(console::kCtrlC))));
  FUZZ_CHECK(breakWaiting == (breaks > 0));

  // Without Esc and bytes above 127 every byte is one key of its own.
  if (bytes.find_first_of(std::string_view("\x1b", 1)) == std::string_view::npos &&
      std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
      bytes.find('\0') == std::string_view::npos) {
    std::vector<std::uint8_t> want;
    for (char c : bytes) {
      if (c == 0x7F) want.push_back('\b');
      else if (c == '\n' && lineFeedIsEnter) want.push_back('\r');
      else want.push_back(std::uint8_t(c));
    }
    FUZZ_CHECK(keys == want);
  }
  return 0;
}
