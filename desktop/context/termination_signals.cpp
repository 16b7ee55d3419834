/*
 * Carries caught signals out of handler context into the event loop through one non-blocking pipe.
 * The constructor opens the pipe before installing the handlers, and the destructor restores the
 * default actions before closing it. HeldTerminationSignals blocks the same list of signals in the
 * calling thread.
 */
#include "desktop/context/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace tavoli {

namespace {

// The one value a signal handler may touch: the write end of the pipe (one TerminationSignals per
// process).
volatile sig_atomic_t signalPipeWriteEnd = -1;
int signalPipe[2] = {-1, -1};
constexpr int HandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM};

extern "C" void OnTerminationSignal(int number, siginfo_t* info, void*) {
  // The kernel sends SIGPIPE for a write to a pipe nobody reads as if from the writer itself.
  if (number == SIGPIPE && info != nullptr && info->si_code == SI_USER && info->si_pid == getpid()) return;
  // write() may change errno, and the interrupted code may be about to read its own value.
  const int savedErrno = errno;
  const char byte = 1;
  if (signalPipeWriteEnd >= 0) {
    [[maybe_unused]] const ssize_t written = write(signalPipeWriteEnd, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  // While the pipe is open a second object gets no notifier, so its destructor leaves the first
  // one's pipe and handlers alone.
  if (signalPipe[0] >= 0 || pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signalPipeWriteEnd = signalPipe[1];
  struct sigaction action {};
  action.sa_sigaction = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_SIGINFO;
  for (int number : HandledSignals) sigaction(number, &action, nullptr);
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Received);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int number : HandledSignals) sigaction(number, &action, nullptr);
  signalPipeWriteEnd = -1;
  delete notifier_;
  close(signalPipe[0]);
  close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

HeldTerminationSignals::HeldTerminationSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int number : HandledSignals) sigaddset(&held, number);
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

// Putting back the saved mask, rather than unblocking, keeps the signals held when scopes nest, as
// when a failing Make() calls Remove().
HeldTerminationSignals::~HeldTerminationSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void TerminationSignals::Received() {
  char bytes[64];
  // Empties the pipe, so signals that arrived close together lead to one call; with nothing left
  // the non-blocking read returns -1.
  while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  if (onSignal_) onSignal_();
}

}  // namespace tavoli
