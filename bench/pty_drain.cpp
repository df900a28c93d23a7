// Runs a command on a new pseudo-terminal and reads its output as fast as possible; prints bytes and seconds.
//
//   pty_drain [--save FILE] [--raw] -- COMMAND ARGS...
//
// --raw puts the terminal's output side in raw mode first (no CR added to LF),
// as the screen driver does itself, so the bytes on the wire compare.
// --save writes every byte read to FILE.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  const char* save = nullptr;
  bool raw = false;
  int first = 1;
  for (; first < argc; ++first) {
    if (std::strcmp(argv[first], "--save") == 0 && first + 1 < argc) {
      save = argv[++first];
    } else if (std::strcmp(argv[first], "--raw") == 0) {
      raw = true;
    } else if (std::strcmp(argv[first], "--") == 0) {
      ++first;
      break;
    }
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: pty_drain [--save FILE] [--raw] -- COMMAND ARGS...\n");
    return 2;
  }
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    std::perror("forkpty");
    return 2;
  }
  if (pid == 0) {
    if (raw) {
      termios mode{};
      tcgetattr(0, &mode);
      mode.c_oflag &= ~tcflag_t(OPOST);
      tcsetattr(0, TCSANOW, &mode);
    }
    execvp(argv[first], argv + first);
    _exit(127);
  }
  FILE* out = save ? std::fopen(save, "wb") : nullptr;
  static char buffer[1 << 16];
  unsigned long long bytes = 0;
  for (;;) {
    const ssize_t length = read(master, buffer, sizeof buffer);
    if (length > 0) {
      bytes += std::size_t(length);
      if (out) std::fwrite(buffer, 1, std::size_t(length), out);
      continue;
    }
    if (length < 0 && errno == EINTR) continue;
    break;  // EIO: the program has ended and closed the terminal
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (out) std::fclose(out);
  std::printf("bytes=%llu seconds=%.4f exit=%d\n", bytes, seconds,
              WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  return 0;
}
