// Finding and reading the batch file on the host, line by line.
#include "batch_source.h"

#include <filesystem>
#include <fstream>

#include "cp437.h"
#include "host/host_paths.h"

namespace savers {

namespace {

// Locates a batch file on the host and hands out its lines. FindBatchFile fills a BatchSource, and
// ReadNextLine carries its offset and end mark from call to call, so one source must be passed to
// successive reads.
constexpr char kEndOfFile = 26;

bool HasExtension(const dos::Text& name) { return !dos::SplitFileName(name).extension.empty(); }

std::optional<BatchSource> FromHostPath(const std::string& hostPath) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(hostPath, error)) return std::nullopt;
  const auto dosName = host::DosPathOfHostPath(hostPath);
  BatchSource source;
  source.dosName = dosName ? *dosName : dos::Text();
  source.hostPath = hostPath;
  return source;
}

}  // namespace

std::optional<BatchSource> FindBatchFile(const dos::Text& name) {
  if (name.find('/') != dos::Text::npos) return FromHostPath(cp437::ToUtf8(name));
  dos::Text dosName = dos::ExpandFileName(name);
  if (!HasExtension(name)) dosName += ".BAT";
  const auto hostPath = host::HostPathOfDosPath(dosName);
  if (!hostPath) return std::nullopt;
  auto source = FromHostPath(*hostPath);
  // The name built from the request replaces the one FromHostPath derived from the host path.
  if (source) source->dosName = dosName;
  return source;
}

std::optional<dos::Text> ReadNextLine(BatchSource& source) {
  if (source.ended) return std::nullopt;
  std::ifstream file(source.hostPath, std::ios::binary);
  if (!file) return std::nullopt;
  file.seekg(static_cast<std::streamoff>(source.offset));
  dos::Text line;
  char c = 0;
  bool any = false;
  while (file.get(c)) {
    any = true;
    // Every byte read counts, line ends included, so the next call starts exactly at the following
    // line.
    ++source.offset;
    if (c == '\n') break;
    if (c == kEndOfFile) {
      source.ended = true;
      if (line.empty()) return std::nullopt;
      break;  // a CR before it still ends the line
    }
    line += c;
  }
  // An empty line has still read its line feed; only a read without a single byte means the end.
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace savers
