// Finding a drive's volume label the way Wine and Samba do: a setting, else .windows-label.
#include "host/host_label.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cp437.h"
#include "dos_names.h"
#include "host/host_entry_info.h"
#include "settings_values.h"

namespace host {
namespace {

constexpr const char* kLabelFile = ".windows-label";

// The first line of the label file, in code page 437, cut to a label's length.
std::optional<dos::Text> LabelFromFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char buffer[256];
  const ssize_t length = read(fd, buffer, sizeof buffer);
  close(fd);
  if (length <= 0) return std::nullopt;
  std::string_view line(buffer, std::size_t(length));
  line = line.substr(0, line.find_first_of("\r\n"));
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  dos::Text label = dos::UpperNameText(cp437::FromUtf8Lossy(line, '_'));
  for (char& c : label) {
    if (dos::IsForbiddenNameChar(c) || c == '.') c = '_';
  }
  if (label.empty()) return std::nullopt;
  return dos::CutTo(label, dos::kMaxLabel);
}

}  // namespace

std::optional<VolumeLabel> LabelOf(const Drive& drive) {
  if (!drive.exists || !drive.hasMedium) return std::nullopt;
  const std::string file = JoinHostPath(drive.root, kLabelFile);
  std::optional<dos::Text> text = drive.label;
  struct stat info;
  const bool fromFile = !text;
  if (fromFile) text = LabelFromFile(file);
  if (!text) return std::nullopt;
  VolumeLabel label;
  label.name = text->size() > 8 ? text->substr(0, 8) + '.' + text->substr(8) : *text;
  if (stat((fromFile ? file : drive.root).c_str(), &info) == 0) label.timeStamp = PackedTimeOf(info.st_mtime);
  return label;
}

}  // namespace host
