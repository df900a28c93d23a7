// Tests of the DOS-style text reader: line ends, 254-character pieces, odd bytes, and what is no readable file.
#include "text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace tracer {
namespace {

// Runs the reader over real files in a temporary folder and compares the pieces it returns with
// expected lists. The helper opens a file with a chosen buffer size and collects pieces until
// reading ends; its marker for a failed opening keeps that apart from an empty file, which gives
// an empty list. Two tests repeat this over several buffer sizes, and the others use the reader
// directly for names that must not open and for a file removed while open.
std::vector<std::string> Pieces(const std::string& path, std::size_t buffer_size) {
  TextFile file(buffer_size);
  std::vector<std::string> pieces;
  if (!file.Open(path)) return {"<not opened>"};
  std::string_view piece;
  while (file.ReadPiece(piece)) pieces.emplace_back(piece);
  return pieces;
}

TEST(TextFile, ReadsPiecesWhateverTheBufferSize) {
  const std::string a253(253, 'a'), a254(254, 'a'), a300(300, 'a');
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"lf lines", "ab\ncd\n", {"ab\n", "cd\n"}},
      {"crlf is one line end", "ab\r\ncd\r\n", {"ab\n", "cd\n"}},
      {"last line without end", "ab\ncd", {"ab\n", "cd"}},
      {"lone cr stays", "a\rb\n\r", {"a\rb\n", "\r"}},
      {"cr cr lf", "a\r\r\nb", {"a\r\n", "b"}},
      {"empty lines", "\n\r\n\n", {"\n", "\n", "\n"}},
      {"253 and line end fit one piece", a253 + "\n", {a253 + "\n"}},
      {"254 and line end take two", a254 + "\n", {a254, "\n"}},
      {"crlf counts once at the limit", a253 + "\r\n", {a253 + "\n"}},
      {"long line in pieces", a300 + "\nz\n", {a254, std::string(46, 'a') + "\n", "z\n"}},
      {"nul bytes are characters", std::string("a\0b\n\0\n", 6), {std::string("a\0b\n", 4), std::string("\0\n", 2)}},
      {"binary bytes", std::string("\xff\xfe\x1a\x00x", 5), {std::string("\xff\xfe\x1a\x00x", 5)}},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    dir.Write("f", c.content);
    // Small buffers put read edges inside pieces and CR LF pairs. With 3 bytes, "ab\r\ncd\r\n" is
    // first read as "ab\r"; the CR is held back and joined to the LF of the next read, so the
    // piece is still "ab\n".
    for (std::size_t buffer : {std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{255}, TextFile::kDefaultBuffer}) {
      SCOPED_TRACE(std::string(c.name) + ", buffer " + std::to_string(buffer));
      EXPECT_EQ(Pieces(dir.At("f"), buffer), c.pieces);
    }
  }
}

TEST(TextFile, ManyLongLinesAcrossBufferEdges) {
  // 3000 lines of 1 to 600 characters, CR LF ended: every piece must come out
  // as the 254-character rule cuts it, whatever the buffer size.
  std::string content;
  std::vector<std::string> expected;
  for (int i = 0; i < 3000; ++i) {
    // 37 and 600 share no factor, so the 3000 lines take every length from 1 to 600 five times.
    std::string line(static_cast<std::size_t>(1 + (i * 37) % 600), static_cast<char>('a' + i % 26));
    content += line + "\r\n";
    line += "\n";
    // The line end counts towards the limit as one character: a line of 508 gives two pieces of
    // 254 and then "\n" alone.
    for (std::size_t at = 0; at < line.size(); at += kPieceLimit) expected.push_back(line.substr(at, kPieceLimit));
  }
  testing::TempDir dir;
  dir.Write("f", content);
  for (std::size_t buffer : {std::size_t{5}, std::size_t{4096}, TextFile::kDefaultBuffer}) {
    SCOPED_TRACE(buffer);
    EXPECT_EQ(Pieces(dir.At("f"), buffer), expected);
  }
}

TEST(TextFile, WhatIsNoReadableFile) {
  testing::TempDir dir;
  dir.Write("file.h", "x\n");
  dir.Write("empty.h", "");
  dir.MakeDir("folder");
  struct Case {
    std::string name;
    bool readable;
  };
  // An empty file counts as readable because reaching its end is no read error. The explicit
  // length 5 keeps the NUL inside the name, which is then refused before fopen could take it as
  // ending at "file.h".
  const Case cases[] = {
      {dir.At("file.h"), true},
      {dir.At("empty.h"), true},
      {dir.At("folder"), false},
      {dir.At("folder/"), false},
      {dir.At("missing.h"), false},
      {dir.At("file.h/x"), false},
      {"", false},
      {dir.At("file.h") + std::string("\0junk", 5), false},
      {dir.At(std::string(300, 'n')), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsReadableFile(c.name), c.readable);
    TextFile file;
    EXPECT_EQ(file.Open(c.name), c.readable);
  }
}

TEST(TextFile, FileRemovedAfterOpeningIsReadToItsEnd) {
  testing::TempDir dir;
  dir.Write("gone.h", "a\nb\n");
  TextFile file;
  ASSERT_TRUE(file.Open(dir.At("gone.h")));
  std::filesystem::remove(dir.At("gone.h"));
  std::string_view piece;
  ASSERT_TRUE(file.ReadPiece(piece));
  EXPECT_EQ(piece, "a\n");
  ASSERT_TRUE(file.ReadPiece(piece));
  EXPECT_EQ(piece, "b\n");
  // The second call after the end must fail as well: the reader remembers the end and does not
  // read the stream again.
  EXPECT_FALSE(file.ReadPiece(piece));
  EXPECT_FALSE(file.ReadPiece(piece));
}

}  // namespace
}  // namespace tracer
