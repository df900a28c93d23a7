// Temporary folders, files and program runs for the tracer tests (POSIX is fine here).
#include "test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tracer::testing {

namespace fs = std::filesystem;

// Gives a test a private folder that disappears with its TempDir object, and helpers that fill
// files and read files or streams back whole. RunProgram builds on these: it keeps the standard
// streams of the program in files of its own TempDir, runs the program in a child process, waits
// for it and then reads both outputs.
TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "tracer_test_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // With an error_code, a file-system failure is reported there and not thrown, as an exception
  // leaving a destructor would end the test program.
  fs::remove_all(path_, ignored);
}

std::string TempDir::At(const std::string& relative) const {
  return path_ + "/" + relative;
}

void TempDir::Write(const std::string& relative, const std::string& content) const {
  const fs::path file = At(relative);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

void TempDir::MakeDir(const std::string& relative) const {
  fs::create_directories(At(relative));
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // The marker lets a test tell an absent file from an empty one.
  if (!in) return "<missing>";
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string Drain(std::FILE* stream) {
  std::fflush(stream);
  // The position equals the length only while the stream stands at its end, as it does after
  // writing.
  const long size = std::ftell(stream);
  std::string text(static_cast<std::size_t>(size), '\0');
  std::rewind(stream);
  const std::size_t got = std::fread(text.data(), 1, text.size(), stream);
  text.resize(got);
  return text;
}

std::FILE* StreamWith(const std::string& text) {
  std::FILE* stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

RunResult RunProgram(const std::string& program_path, const std::vector<std::string>& arguments,
                     const std::string& cwd, const std::string& input) {
  TempDir io;
  io.Write("in", input);
  const std::string in = io.At("in"), out = io.At("out"), err = io.At("err");
  const pid_t child = fork();
  if (child == 0) {
    const int in_fd = open(in.c_str(), O_RDONLY);
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit ends the child without flushing the stream buffers it inherited from the test process.
    if (in_fd < 0 || out_fd < 0 || err_fd < 0 || chdir(cwd.c_str()) != 0) _exit(127);
    dup2(in_fd, 0);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    std::vector<char*> argv;
    // The first argument becomes argv[0], since program_path is not added.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program_path.c_str(), argv.data());
    // Reached only when execv fails.
    _exit(127);
  }
  RunResult result;
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  }
  result.out = ReadWhole(out);
  result.err = ReadWhole(err);
  return result;
}

}  // namespace tracer::testing
