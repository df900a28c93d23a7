// The value rules of the host settings: memory sizes, drive roots, labels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

// A memory size in bytes, decimal with an optional K or M suffix (either case).
// "640K" => 655360, "2M" => 2097152, "4096" => 4096; "", "12Q", "K", "-1" => nothing.
std::optional<std::uint64_t> ParseMemorySize(std::string_view text);

// A drive root as the settings give it: an absolute path, made lexically clean
// (repeated and trailing slashes, "." and ".." components). Nothing for a
// relative path. "/srv//dos/" => "/srv/dos", "/a/../b" => "/b", "dos" => nothing.
std::optional<std::string> CleanRootPath(std::string_view text);

// The most characters a volume label has.
inline constexpr std::size_t kMaxLabel = 11;

}  // namespace dos
