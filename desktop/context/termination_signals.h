#pragma once
// The signals that end a program by default and can be caught (SIGINT, SIGTERM, SIGHUP, SIGQUIT,
// SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM) turned into an ordinary event: the signal handler only writes
// a byte into a pipe, and the event loop, reading it, calls the given action, so the program ends
// through its usual way out and its report directory is removed. A SIGPIPE the program's own write
// to a closed pipe raised is not a request to end: that write fails and says so.
#include <QObject>
#include <functional>

#include <signal.h>

class QSocketNotifier;

namespace tavoli {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
  ~TerminationSignals() override;
  // False when the pipe or the handlers could not be set up.
  bool ok() const { return notifier_ != nullptr; }

 private:
  void Received();

  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

// Holds the termination signals back for the life of a scope, in the calling thread: a signal
// that comes meanwhile is delivered (and ends the program, or reaches the handler) when the scope
// ends, so that what the scope does is done whole or not at all.
class HeldTerminationSignals {
 public:
  HeldTerminationSignals();
  ~HeldTerminationSignals();
  HeldTerminationSignals(const HeldTerminationSignals&) = delete;
  HeldTerminationSignals& operator=(const HeldTerminationSignals&) = delete;

 private:
  sigset_t before_;
};

}  // namespace tavoli
