// The DOS state file under stress: fifty programs ending at the same moment
// each replace it whole, so it is complete and readable at every instant and
// afterwards; and a damaged state file of any kind never stops a program.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "hostile_support.h"

namespace hostile {
namespace {

// Sets the number of folders made on D: and the count handed to the shell script, so every
// directory a probe changes to exists.
constexpr int kPrograms = 50;

std::string Probe() { return testing_support::BuiltProgram("dosprobe"); }

// Must give the same names as the script's printf 'X%02d': 7 becomes X07 and 50 stays X50.
std::string Numbered(int i) { return (i < 10 ? "X0" : "X") + std::to_string(i); }

// Starts `count` probes that each make D:\Xnn current on D: and end; they wait
// behind one lock until all are started, then run at once.
const char kFiftyAtOnce[] = R"sh(
probe=$1; count=$2; lock=$3; ready=$4
exec 9>"$lock"
flock -x 9
: > "$ready"
i=1
while [ "$i" -le "$count" ]; do
  name=$(printf 'X%02d' "$i")
  ( echo >> "$ready"; exec flock -s "$lock" "$probe" "cd:D:\\$name" >/dev/null ) &
  i=$((i + 1))
done
while [ "$(wc -l < "$ready")" -lt "$count" ]; do sleep 0.01; done
flock -u 9
wait
)sh";

TEST(HostileState, FiftyProgramsEndingTogetherLeaveACompleteStateFileAtEveryMoment) {
  if (!std::filesystem::exists("/usr/bin/flock")) GTEST_SKIP() << "needs flock (util-linux)";
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.MakeDrive('D');
  std::set<std::string> candidates;
  for (int i = 1; i <= kPrograms; ++i) {
    drives.AddFolder('D', Numbered(i));
    // Kept without the drive letter, as SavedDirectory returns it: number 7 is \X07.
    candidates.insert("\\" + Numbered(i));
  }
  const std::filesystem::path state = drives.StatePath();

  // A reader that looks at the file all the time the writers run.
  std::atomic<bool> done{false};
  std::atomic<int> reads{0};
  std::atomic<int> broken{0};
  std::thread reader([&] {
    while (!done) {
      std::error_code missing;
      // Until the first probe has written its state there is nothing to judge, so a missing file
      // is not counted as a read. The error_code form reports a failure without throwing, and an
      // exception leaving this thread would end the whole test program.
      if (!std::filesystem::exists(state, missing)) continue;
      ++reads;
      if (!StateFileComplete(state)) ++broken;
      std::this_thread::yield();
    }
  });
  // From the second round on the writers replace a file that is already there, while the reader
  // goes on across all three rounds.
  for (int round = 0; round < 3; ++round) {
    LaunchOptions options;
    // With sh -c the first argument after the script becomes $0, so "sh" fills that place and the
    // probe, count, lock and ready paths arrive as $1 to $4.
    options.args = {"-c", kFiftyAtOnce, "sh", Probe(), std::to_string(kPrograms),
                    (drives.Root() / "lock").string(), (drives.Root() / "ready").string()};
    options.workingDirectory = drives.HostPath('C').string();
    const PipeResult run = testing_support::RunWithoutTerminal(drives, "/bin/sh", options, {},
                                                               testing_support::Milliseconds{60000});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
  }
  // The reader loops until it sees this flag, so it is set before the join; after the join both
  // counters are final.
  done = true;
  reader.join();

  // Zero broken reads would prove nothing if the reader had never found the file.
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(broken.load(), 0) << "of " << reads.load() << " reads";
  std::string text;
  EXPECT_TRUE(StateFileComplete(state, &text)) << text;
  // Which probe writes last is left open, so any of the fifty directories is right. A state
  // without an entry for D: gives "", which is not among the candidates.
  EXPECT_EQ(candidates.count(SavedDirectory(state, 'D')), 1u) << text;
  EXPECT_TRUE(StrayStateFiles(state).empty());
}

struct Damage {
  const char* name;
  std::function<void(const FixtureDrives&)> apply;
};

// The stream is a temporary, so the file is closed at the end of the statement, before a program
// is started on it.
void WriteState(const FixtureDrives& drives, const std::string& bytes) {
  std::ofstream(drives.StatePath(), std::ios::binary) << bytes;
}

// GoogleTest finds this through the namespace of Damage and shows the name in place of the raw
// bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Each name becomes part of a test name, so it must be unique and hold only letters and digits. In
// every case D: must come out at its root: WrongHeader names \DATA, yet the test expects that
// entry to be ignored. AFolder puts a directory that is not empty at the state path, so no file
// can be renamed over it.
std::vector<Damage> Damages() {
  return {
      {"Empty", [](const auto& d) { WriteState(d, ""); }},
      {"Garbage", [](const auto& d) { WriteState(d, "\x7f" "ELF\x02\x01\x01\0\0\0garbage\n\n\xff\xfe"); }},
      {"CutShort", [](const auto& d) { WriteState(d, "doskit-state 1\ndate-offset 0\nD \\DA"); }},
      {"WrongHeader", [](const auto& d) { WriteState(d, "doskit-state 9\nD \\DATA\n"); }},
      {"HugeOffset", [](const auto& d) { WriteState(d, "doskit-state 1\ndate-offset 99999999999999999999\n"); }},
      {"ControlCharacters", [](const auto& d) { WriteState(d, "doskit-state 1\nD \\DA\tTA\n"); }},
      {"MissingDirectory", [](const auto& d) { WriteState(d, "doskit-state 1\ndate-offset 0\nD \\GONE\\AWAY\n"); }},
      {"OneMegabyte", [](const auto& d) { WriteState(d, "doskit-state 1\n" + std::string(1 << 20, 'D') + "\n"); }},
      {"AFolder", [](const auto& d) { std::filesystem::create_directories(d.StatePath() / "inside"); }},
  };
}

class DamagedState : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedState, NeverStopsAProgramAndIsReplacedByAGoodOne) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.MakeDrive('D');
  drives.AddFolder('D', "DATA");
  GetParam().apply(drives);
  // Taken before the first run, so it tells what the damage left there and not what a program made
  // of it.
  const bool stateIsFolder = std::filesystem::is_directory(drives.StatePath());

  // D: starts at its root, as with no state at all; the change is kept.
  const PipeResult first = RunOnPipes(drives, Probe(), {"pwd:4", "cd:D:\\DATA"}, drives.HostPath('C'));
  EXPECT_EQ(first.exitCode, 0) << first.output << first.errors;
  // Drive 4 is D:, counting A: as 1. The pwd comes before the cd, so the first line shows what was
  // made of the damaged file and the second that the change still works.
  EXPECT_EQ(first.output, "pwd D:\\\ncd D:\\DATA => 0\n") << first.errors;
  if (stateIsFolder) return;  // nowhere to keep it; the run is what counts
  std::string text;
  EXPECT_TRUE(StateFileComplete(drives.StatePath(), &text)) << text;
  // A new process knows D:\DATA only from the state file, so this shows that the first run's
  // replacement can be read back.
  const PipeResult second = RunOnPipes(drives, Probe(), {"pwd:4"}, drives.HostPath('C'));
  EXPECT_EQ(second.output, "pwd D:\\DATA\n") << second.errors;
}

TEST(HostileState, AStateFileInAFolderThatIsMissingIsMadeWithItsFolder) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.MakeDrive('D');
  drives.AddFolder('D', "DATA");
  // Three folder levels are missing here, so making just the last one would not be enough.
  const std::filesystem::path state = drives.Root() / "no" / "such" / "folder" / "state";
  drives.SetVariable("DOSKIT_STATE", state.string());
  const PipeResult run = RunOnPipes(drives, Probe(), {"cd:D:\\DATA"}, drives.HostPath('C'));
  EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
  std::string text;
  EXPECT_TRUE(StateFileComplete(state, &text)) << text;
  EXPECT_EQ(SavedDirectory(state, 'D'), "\\DATA") << text;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedState, ::testing::ValuesIn(Damages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hostile
