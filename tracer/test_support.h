// Helpers for the tracer tests: a temporary folder with files, and running the built program in it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tracer::testing {

// A fresh folder under the system's temporary folder, removed with all its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::string& path() const { return path_; }
  // Returns path() + "/" + relative.
  std::string At(const std::string& relative) const;
  // Writes content to the relative file, making the folders above it.
  void Write(const std::string& relative, const std::string& content) const;
  void MakeDir(const std::string& relative) const;

 private:
  std::string path_;
};

// Returns the whole content of a file, or "<missing>" when it cannot be read.
std::string ReadWhole(const std::string& path);

// Returns what was written to a stream made with std::tmpfile so far.
std::string Drain(std::FILE* stream);

// Makes a temporary stream holding text, positioned at its start.
std::FILE* StreamWith(const std::string& text);

struct RunResult {
  int exit_code = -1;  // -1 when the program did not end normally
  std::string out;
  std::string err;
};

// Runs the program at program_path with arguments (argument 0 included) in
// folder cwd, standard input taken from input; waits for it to end.
RunResult RunProgram(const std::string& program_path, const std::vector<std::string>& arguments,
                     const std::string& cwd, const std::string& input = "");

}  // namespace tracer::testing
