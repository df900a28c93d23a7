// Reads text files the way headertracker's DOS ancestor did: CR LF is one line end, lines come in pieces of at most 254 characters.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tracer {

// The most characters one read takes, line end included.
inline constexpr std::size_t kPieceLimit = 254;

// Returns true when name is a file that can be opened and read: missing
// files, folders, unreadable files and names holding a NUL byte are not.
bool IsReadableFile(std::string_view name);

// A text file opened for reading through one large buffer.
class TextFile {
 public:
  static constexpr std::size_t kDefaultBuffer = 64 * 1024;

  explicit TextFile(std::size_t buffer_size = kDefaultBuffer);
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  // Returns false when the buffer could not be reserved.
  bool HasBuffer() const { return buffer_ != nullptr; }

  // Opens name; returns false (nothing open) for anything IsReadableFile
  // rejects. Needs HasBuffer().
  bool Open(std::string_view name);

  // Reads the next piece: the characters up to and including the next line
  // end, but at most kPieceLimit; a CR LF pair arrives as "\n", a lone CR
  // stays. NUL bytes are ordinary characters. Returns false at the end of the
  // file or after a read error. The piece stays valid until the next call.
  //   "ab\r\ncd" => "ab\n", "cd";   300 x "a" + "\n" => 254 x "a", 46 x "a" + "\n"
  bool ReadPiece(std::string_view& piece);

  void Close();

 private:
  bool Fill();

  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool held_cr_ = false;  // a CR at the end of a read whose partner may come next
  bool at_end_ = false;
  std::FILE* file_ = nullptr;
  std::string path_;
  std::string joined_;  // a piece that spans two reads
};

}  // namespace tracer
