// The settings of the host layer, read from the environment.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dos.h"

namespace host {

struct DriveSetting {
  bool exists = false;
  std::string root;
  std::optional<dos::Text> label;
};

struct Settings {
  std::array<DriveSetting, 26> drives;
  std::string statePath;  // empty when there is nowhere to keep it
  std::string cdFile;
  std::optional<std::uint64_t> memoryLimit;
};

// Reads DOSKIT_DRIVE_A..Z, DOSKIT_LABEL_A..Z, DOSKIT_STATE, DOSKIT_CDFILE and
// DOSKIT_MEMORY. Nothing for a bad value, with `error` set to the one line that
// names the variable ("doskit: DOSKIT_MEMORY is not a size in bytes (K or M allowed): lots").
std::optional<Settings> ReadSettings(std::string& error);

}  // namespace host
