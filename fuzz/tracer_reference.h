// How headertracker reads a text file, written plainly for the fuzz targets
// to compare the text reader with.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text_file.h"

namespace fuzz {

// Every CR LF pair as LF, left to right: "a\r\r\nb\r" => "a\r\nb\r".
inline std::string JoinedLineEnds(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out += bytes[i];
  }
  return out;
}

// The pieces of a file: up to and including each LF, at most 254 characters.
inline std::vector<std::string> ReferencePieces(std::string_view bytes) {
  const std::string text = JoinedLineEnds(bytes);
  std::vector<std::string> pieces;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto lineEnd = rest.find('\n');
    const std::size_t length =
        std::min(lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1, tracer::kPieceLimit);
    pieces.emplace_back(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  return pieces;
}

// The pieces the text reader gives for the file at `path`.
inline std::vector<std::string> ReadPieces(const std::string& path, std::size_t bufferSize) {
  tracer::TextFile file(bufferSize);
  std::vector<std::string> pieces;
  if (!file.Open(path)) return pieces;
  std::string_view piece;
  while (file.ReadPiece(piece)) pieces.emplace_back(piece);
  return pieces;
}

}  // namespace fuzz
