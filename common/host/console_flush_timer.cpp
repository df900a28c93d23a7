// The flush timer: a one-shot POSIX timer whose handler writes held output when no console call runs.
#include "host/console_flush_timer.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace host {
namespace {

constexpr long kHoldNanoseconds = 50'000'000;  // 50 ms

bool gHaveTimer = false;
timer_t gTimer{};
int gOutputFd = -1;

// Shared with the handler. It runs on the program's only thread, so while it
// runs the program is stopped wherever it was; it acts only when that was
// outside a console call (gInCall 0), where the held bytes are not changing.
volatile sig_atomic_t gInCall = 0;
volatile sig_atomic_t gArmed = 0;
volatile sig_atomic_t gWrittenByTimer = 0;
const char* volatile gHeldData = nullptr;
volatile std::size_t gHeldSize = 0;

void OnTimer(int) {
  gArmed = 0;
  if (gInCall || gHeldSize == 0) return;
  const int savedErrno = errno;
  const char* data = gHeldData;
  std::size_t size = gHeldSize;
  while (size > 0) {
    const ssize_t written = write(gOutputFd, data, size);
    if (written > 0) {
      data += written;
      size -= std::size_t(written);
    } else if (!(written < 0 && errno == EINTR)) {
      break;  // the screen is gone: the bytes are dropped, as the driver does
    }
  }
  gHeldSize = 0;
  gWrittenByTimer = 1;
  errno = savedErrno;
}

}  // namespace

void FlushTimer::Start(int outputFd) {
  if (gHaveTimer) return;
  const int number = SIGRTMIN;
  struct sigaction action{};
  action.sa_handler = OnTimer;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // the program's own system calls go on undisturbed
  if (sigaction(number, &action, nullptr) != 0) return;
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = number;
  if (timer_create(CLOCK_MONOTONIC, &event, &gTimer) != 0) return;
  gOutputFd = outputFd;
  gHaveTimer = true;
}

void FlushTimer::Stop() {
  if (!gHaveTimer) return;
  gHaveTimer = false;
  timer_delete(gTimer);
  gArmed = 0;
}

bool FlushTimer::EnterCall() {
  gInCall = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (!gWrittenByTimer) return false;
  gWrittenByTimer = 0;
  return true;
}

void FlushTimer::LeaveCall(std::string_view held) {
  gHeldData = held.data();
  gHeldSize = held.size();
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gInCall = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (held.empty() || !gHaveTimer || gArmed) return;
  gArmed = 1;
  itimerspec once{};
  once.it_value.tv_nsec = kHoldNanoseconds;
  timer_settime(gTimer, 0, &once, nullptr);
}

}  // namespace host
