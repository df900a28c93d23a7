// Reading and checking the DOSKIT_* environment settings.
#include "host/host_settings.h"

#include <cstdlib>

#include "cp437.h"
#include "dos_names.h"
#include "settings_values.h"

namespace host {
namespace {

// Turns the process environment into one Settings value, stopping at the first bad variable.
// ReadSettings takes the drives with their labels first, then the two paths and the memory limit.
// ReadDrive and ReadPath put their complaint into the caller's error string and return false,
// which ReadSettings turns into an empty result.
constexpr const char* kNotAbsolute = " is not an absolute path: ";
constexpr const char* kLabelTooLong = " is longer than 11 characters: ";
constexpr const char* kLabelNotDos = " holds characters that a DOS label cannot hold: ";
constexpr const char* kNotASize = " is not a size in bytes (K or M allowed): ";

std::optional<std::string> Variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string Complaint(const std::string& name, const char* what, const std::string& value) {
  return "doskit: " + name + what + value;
}

bool ReadDrive(int index, DriveSetting& drive, std::string& error) {
  const char letter = char('A' + index);
  const std::string variable = std::string("DOSKIT_DRIVE_") + letter;
  const auto value = Variable(variable);
  // Unset and empty differ here. Unset gives C: the root "/" and leaves the other drives missing,
  // while empty keeps the drive as constructed, so an empty DOSKIT_DRIVE_C means there is no C: at
  // all.
  if (!value) {
    drive.exists = letter == 'C';
    drive.root.assign(1, '/');
  } else if (!value->empty()) {
    const auto root = dos::CleanRootPath(*value);
    if (!root) {
      error = Complaint(variable, kNotAbsolute, *value);
      return false;
    }
    drive.exists = true;
    drive.root = *root;
  }
  const std::string labelVariable = std::string("DOSKIT_LABEL_") + letter;
  const auto label = Variable(labelVariable);
  if (!label || label->empty()) return true;
  const auto text = cp437::FromUtf8(*label);
  if (!text) {
    error = Complaint(labelVariable, kLabelNotDos, *label);
    return false;
  }
  // The length is taken after the conversion to code page 437, where a character is one byte, so
  // an accented letter that needs two bytes in UTF-8 counts once against the limit.
  if (text->size() > dos::kMaxLabel) {
    error = Complaint(labelVariable, kLabelTooLong, *label);
    return false;
  }
  for (char c : *text) {
    if (dos::IsForbiddenNameChar(c) || c == '.') {
      error = Complaint(labelVariable, kLabelNotDos, *label);
      return false;
    }
  }
  drive.label = dos::UpperNameText(*text);
  return true;
}

// A relative or empty XDG_STATE_HOME is passed over in favour of HOME. When neither is absolute
// the path stays empty, and no state is kept.
std::string DefaultStatePath() {
  const auto stateHome = Variable("XDG_STATE_HOME");
  if (stateHome && !stateHome->empty() && stateHome->front() == '/') return *stateHome + "/doskit/state";
  const auto home = Variable("HOME");
  if (home && !home->empty() && home->front() == '/') return *home + "/.local/state/doskit/state";
  return {};
}

// An unset or empty variable succeeds and leaves `path` alone, which is why the default state path
// must be stored before DOSKIT_STATE is read.
bool ReadPath(const char* variable, std::string& path, std::string& error) {
  const auto value = Variable(variable);
  if (!value || value->empty()) return true;
  if (value->front() != '/') {
    error = Complaint(variable, kNotAbsolute, *value);
    return false;
  }
  path = *value;
  return true;
}

}  // namespace

std::optional<Settings> ReadSettings(std::string& error) {
  Settings settings;
  for (int i = 0; i < 26; ++i) {
    if (!ReadDrive(i, settings.drives[i], error)) return std::nullopt;
  }
  settings.statePath = DefaultStatePath();
  if (!ReadPath("DOSKIT_STATE", settings.statePath, error)) return std::nullopt;
  if (!ReadPath("DOSKIT_CDFILE", settings.cdFile, error)) return std::nullopt;
  if (const auto memory = Variable("DOSKIT_MEMORY"); memory && !memory->empty()) {
    settings.memoryLimit = dos::ParseMemorySize(*memory);
    if (!settings.memoryLimit) {
      error = Complaint("DOSKIT_MEMORY", kNotASize, *memory);
      return std::nullopt;
    }
  }
  return settings;
}

}  // namespace host
