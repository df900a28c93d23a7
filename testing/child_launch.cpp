// Prepares and executes the program a test starts, with the fixture's environment.
#include "child_launch.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>

// Prepares a program start before fork and finishes it in the child. PrepareLaunch does the
// allocating work and fills a ChildLaunch, ExecChild then uses only its ready arrays, and
// KillSession and ExitCodeOf serve the parent afterwards.
extern char** environ;

namespace testing_support {

ChildLaunch PrepareLaunch(const FixtureDrives& fixture, const std::string& program,
                          const LaunchOptions& options, const std::string& terminalType) {
  ChildLaunch launch;
  launch.program = program;
  launch.workingDirectory = options.workingDirectory.empty()
                                ? fixture.DefaultWorkingDirectory().string()
                                : options.workingDirectory;
  launch.argStrings.push_back(program);
  for (const auto& arg : options.args) launch.argStrings.push_back(arg);

  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (equals == nullptr) continue;
    std::string name(*entry, std::size_t(equals - *entry));
    if (name.rfind("DOSKIT_", 0) == 0) continue;
    // A map keeps one value per name, so the later layers replace earlier ones: the options win
    // over the fixture, and the fixture wins over the TERM given here.
    variables[name] = equals + 1;
  }
  if (!terminalType.empty()) variables["TERM"] = terminalType;
  for (const auto& [name, value] : fixture.Environment()) variables[name] = value;
  for (const auto& [name, value] : options.environment) variables[name] = value;
  for (const auto& [name, value] : variables) launch.envStrings.push_back(name + "=" + value);

  // Pointers are taken only once both string vectors are complete, because a later push_back could
  // move the strings and leave the pointers dangling.
  for (auto& arg : launch.argStrings) launch.argv.push_back(arg.data());
  launch.argv.push_back(nullptr);
  for (auto& variable : launch.envStrings) launch.envp.push_back(variable.data());
  launch.envp.push_back(nullptr);
  return launch;
}

void ExecChild(const ChildLaunch& launch) {
  if (chdir(launch.workingDirectory.c_str()) != 0) _exit(127);
  execve(launch.program.c_str(), launch.argv.data(), launch.envp.data());
  _exit(127);
}

void KillSession(pid_t pid) {
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  // Reached for a status that is neither an exit nor a death by signal, such as a stop.
  return -1;
}

}  // namespace testing_support
