// Runs a program without a controlling terminal, its standard streams on pipes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "child_launch.h"
#include "terminal_harness.h"

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

// Reads what is there into `out`; false once the pipe has ended.
bool ReadSome(int fd, std::string& out) {
  char buffer[65536];
  for (;;) {
    const ssize_t length = read(fd, buffer, sizeof buffer);
    if (length > 0) {
      out.append(buffer, std::size_t(length));
      continue;
    }
    if (length < 0 && errno == EINTR) continue;
    if (length < 0 && errno == EAGAIN) return true;
    return false;
  }
}

}  // namespace

PipeResult RunWithoutTerminal(const FixtureDrives& fixture, const std::string& program,
                              const LaunchOptions& options, std::string_view input,
                              Milliseconds timeout) {
  PipeResult result;
  signal(SIGPIPE, SIG_IGN);  // the program may end before it has read all input
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "cannot make pipes";
    return result;
  }
  // The input is in the pipe before the program starts (as far as the pipe
  // holds it), so a program that looks for waiting keys at once sees it.
  fcntl(in[1], F_SETFL, fcntl(in[1], F_GETFL) | O_NONBLOCK);
  while (!input.empty()) {
    const ssize_t written = write(in[1], input.data(), input.size());
    if (written <= 0) break;
    input.remove_prefix(std::size_t(written));
  }
  ChildLaunch launch = PrepareLaunch(fixture, program, options, "");
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "cannot fork";
    return result;
  }
  if (pid == 0) {
    setsid();
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    ExecChild(launch);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  for (int fd : {in[1], out[0], err[0]}) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);

  int inputFd = in[1];
  if (input.empty()) {
    close(inputFd);
    inputFd = -1;
  }
  bool outOpen = true, errOpen = true, killed = false;
  const auto deadline = Clock::now() + timeout;
  while (outOpen || errOpen) {
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      KillSession(pid);
      killed = true;
      break;
    }
    pollfd fds[3] = {{out[0], short(outOpen ? POLLIN : 0), 0},
                     {err[0], short(errOpen ? POLLIN : 0), 0},
                     {inputFd, POLLOUT, 0}};
    poll(fds, inputFd >= 0 ? 3 : 2, int(left.count()));
    if (outOpen && fds[0].revents) outOpen = ReadSome(out[0], result.output);
    if (errOpen && fds[1].revents) errOpen = ReadSome(err[0], result.errors);
    if (inputFd >= 0 && fds[2].revents) {
      const ssize_t written = write(inputFd, input.data(), input.size());
      if (written > 0) input.remove_prefix(std::size_t(written));
      if (input.empty() || (written < 0 && errno != EAGAIN && errno != EINTR)) {
        close(inputFd);
        inputFd = -1;
      }
    }
  }
  if (inputFd >= 0) close(inputFd);
  close(out[0]);
  close(err[0]);

  int status = 0;
  // The streams have ended; the program ends with them, or is killed after the timeout.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      KillSession(pid);
      killed = true;
      waitpid(pid, &status, 0);
      break;
    }
    usleep(2000);
  }
  result.exitCode = killed ? -1 : ExitCodeOf(status);
  return result;
}

}  // namespace testing_support
