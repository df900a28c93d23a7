// Buffered DOS-style text reading on top of the standard streams.
#include "text_file.h"

#include <cstring>
#include <new>

namespace tracer {

namespace {

// Opens name for reading without a stream buffer of its own (ours is larger);
// nullptr for a name the system cannot take.
std::FILE* OpenRaw(std::string_view name, std::string& path) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return nullptr;
  path.assign(name);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file != nullptr) std::setvbuf(file, nullptr, _IONBF, 0);
  return file;
}

// Turns every CR LF pair in text[0, size) into LF; returns the new size.
std::size_t JoinCrLf(char* text, std::size_t size) {
  char* cr = static_cast<char*>(std::memchr(text, '\r', size));
  if (cr == nullptr) return size;
  std::size_t out = static_cast<std::size_t>(cr - text);
  for (std::size_t in = out; in < size; ++in) {
    if (text[in] == '\r' && in + 1 < size && text[in + 1] == '\n') continue;
    text[out++] = text[in];
  }
  return out;
}

}  // namespace

bool IsReadableFile(std::string_view name) {
  std::string path;
  std::FILE* file = OpenRaw(name, path);
  if (file == nullptr) return false;
  // Opening a folder succeeds on some systems; reading it does not.
  std::fgetc(file);
  const bool readable = std::ferror(file) == 0;
  std::fclose(file);
  return readable;
}

TextFile::TextFile(std::size_t buffer_size)
    : buffer_(new (std::nothrow) char[buffer_size < 2 ? 2 : buffer_size]),
      capacity_(buffer_size < 2 ? 2 : buffer_size) {}

TextFile::~TextFile() {
  Close();
}

bool TextFile::Open(std::string_view name) {
  Close();
  file_ = OpenRaw(name, path_);
  if (file_ == nullptr) return false;
  begin_ = end_ = 0;
  held_cr_ = false;
  at_end_ = false;
  // The first read tells a folder or an unreadable file from a file.
  Fill();
  if (std::ferror(file_) != 0) {
    Close();
    return false;
  }
  return true;
}

void TextFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

bool TextFile::Fill() {
  begin_ = end_ = 0;
  while (!at_end_) {
    std::size_t size = 0;
    if (held_cr_) buffer_[size++] = '\r';
    held_cr_ = false;
    const std::size_t room = capacity_ - size;
    const std::size_t got = std::fread(buffer_.get() + size, 1, room, file_);
    size += got;
    if (got < room && (std::feof(file_) != 0 || std::ferror(file_) != 0)) at_end_ = true;
    size = JoinCrLf(buffer_.get(), size);
    if (!at_end_ && size > 0 && buffer_[size - 1] == '\r') {
      held_cr_ = true;
      --size;
    }
    if (size > 0) {
      end_ = size;
      return true;
    }
  }
  return false;
}

bool TextFile::ReadPiece(std::string_view& piece) {
  joined_.clear();
  if (file_ == nullptr) return false;
  while (true) {
    if (begin_ == end_ && !Fill()) break;
    const std::size_t wanted = kPieceLimit - joined_.size();
    std::size_t size = end_ - begin_ < wanted ? end_ - begin_ : wanted;
    const char* start = buffer_.get() + begin_;
    const void* line_end = std::memchr(start, '\n', size);
    const bool complete = line_end != nullptr || size == wanted;
    if (line_end != nullptr) size = static_cast<const char*>(line_end) - start + 1;
    begin_ += size;
    if (complete && joined_.empty()) {
      piece = std::string_view(start, size);
      return true;
    }
    joined_.append(start, size);
    if (complete) break;
  }
  piece = joined_;
  return !joined_.empty();
}

}  // namespace tracer
