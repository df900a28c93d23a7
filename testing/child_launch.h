// What the harness prepares before it forks a program: its argument and environment arrays.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "fixture_drives.h"
#include "terminal_harness.h"

namespace testing_support {

// Strings and the pointer arrays over them, made before fork so that the
// child only calls async-signal-safe functions.
struct ChildLaunch {
  std::string program;
  std::string workingDirectory;
  std::vector<std::string> argStrings;
  std::vector<std::string> envStrings;
  std::vector<char*> argv;
  std::vector<char*> envp;
};

// The inherited environment without any DOSKIT_* variable, then the fixture's
// variables, then the options' own; `terminalType` sets TERM when not empty.
ChildLaunch PrepareLaunch(const FixtureDrives& fixture, const std::string& program,
                          const LaunchOptions& options, const std::string& terminalType);

// In the child after fork: changes to the folder and executes; never returns
// (exit code 127 when the program cannot be started).
[[noreturn]] void ExecChild(const ChildLaunch& launch);

// Kills the program and everything it started (its session; the program
// itself too when it has not yet made that session).
void KillSession(pid_t pid);

// A waitpid status as an exit code: the code, or 128 + the signal.
int ExitCodeOf(int status);

}  // namespace testing_support
