#pragma once
// Runs a piece of a test as a user whom file permissions bind. CI runs the tests as root, for
// whom a mode of 444 or another user's file means nothing; the piece then runs in a forked child
// that has switched to user and group 65534 (nobody) for good, so that the permission cases are
// tried there too instead of being skipped.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace tavoli::testing {

inline constexpr uid_t UnprivilegedId = 65534;

// Whether RunUnprivileged switches to another user (the tests run as root).
inline bool SwitchesUser() { return ::geteuid() == 0; }

// Runs piece in a child process (as nobody when the tests run as root) and answers what it
// returned; a child that could not switch user, or that ended abnormally, answers a text saying so.
inline std::string RunUnprivileged(const std::function<std::string()>& piece) {
  int channel[2];
  if (::pipe(channel) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    ::close(channel[0]);
    std::string answer;
    if (SwitchesUser() && (::setgroups(0, nullptr) != 0 || ::setresgid(UnprivilegedId, UnprivilegedId, UnprivilegedId) != 0 ||
                           ::setresuid(UnprivilegedId, UnprivilegedId, UnprivilegedId) != 0)) {
      answer = "could not switch to user 65534";
    } else {
      answer = piece();
    }
    size_t done = 0;
    while (done < answer.size()) {
      const ssize_t n = ::write(channel[1], answer.data() + done, answer.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended abnormally: " + answer;
  return answer;
}

}  // namespace tavoli::testing
