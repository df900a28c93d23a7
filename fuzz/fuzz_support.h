// Shared helpers of the fuzz targets: property checks that stop the run, and a scratch file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace fuzz {

// Prints the broken property and aborts, which libFuzzer records as a finding
// and saves the input as a crash file.
[[noreturn]] inline void Fail(const char* file, int line, const char* what) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
  std::abort();
}

#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) ::fuzz::Fail(__FILE__, __LINE__, #condition); \
  } while (false)

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// One file per fuzzing process in the temporary folder, rewritten for every
// input; the random part keeps parallel jobs apart.
class ScratchFile {
 public:
  ScratchFile() {
    std::random_device random;
    path_ = (std::filesystem::temp_directory_path() /
             ("doskit-fuzz-" + std::to_string(random()) + "-" + std::to_string(random())))
                .string();
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& Write(std::string_view content) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) Fail(__FILE__, __LINE__, "the scratch file could not be written");
    return path_;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Splits fuzz input into pieces at a separator byte: "a\0b" => {"a", "b"}.
template <typename Out>
void SplitAt(std::string_view bytes, char separator, Out&& each) {
  while (true) {
    const auto cut = bytes.find(separator);
    each(bytes.substr(0, cut));
    if (cut == std::string_view::npos) return;
    bytes.remove_prefix(cut + 1);
  }
}

}  // namespace fuzz
