/*
 * Feeds a PDF to lp on its standard input and turns the outcome into text. The bytes go into a
 * scratch file, the job's settings become arguments, and the call blocks until lp exits, so that
 * its exit status can decide the answer.
 */
#include "desktop/displays/print_queue.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "almanac/text_file.h"

extern char** environ;

namespace tavoli {

namespace {

// lp reads the job from a file that vanishes when closed.
struct ScratchFile {
  std::FILE* file = std::tmpfile();
  ~ScratchFile() {
    if (file != nullptr) std::fclose(file);
  }
};

bool WriteAll(int fd, std::string_view bytes) {
  // write may take only part of the bytes, so the loop drops what was taken and goes on; an
  // interrupting signal merely repeats the call.
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

QString SubmitToPrintQueue(const PrintQueueJob& job, std::string_view pdf) {
  ScratchFile input;
  if (input.file == nullptr) return QString::fromStdString(SystemErrorText(errno));
  const int fd = fileno(input.file);
  // Rewinds because the child shares this file offset; without it lp would start reading at the
  // end and find nothing.
  if (!WriteAll(fd, pdf) || lseek(fd, 0, SEEK_SET) != 0) return QString::fromStdString(SystemErrorText(errno));

  std::vector<std::string> arguments = {"lp", "-d", job.queue.toStdString(), "-n", std::to_string(job.copies)};
  if (job.collate) arguments.insert(arguments.end(), {"-o", "collate=true"});
  if (!job.sides.isEmpty()) arguments.insert(arguments.end(), {"-o", "sides=" + job.sides.toStdString()});
  if (!job.title.isEmpty()) arguments.insert(arguments.end(), {"-t", job.title.toStdString()});
  std::vector<char*> argv;
  // argv points into the strings, so it is filled after the last insert; a later one could move
  // them.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fd, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The child needs the file only as standard input, so the original descriptor is closed after
  // the copy.
  if (fd > STDERR_FILENO) posix_spawn_file_actions_addclose(&actions, fd);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "lp", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself instead of setting errno.
  if (spawned == ENOENT) return QStringLiteral("找不到列印程式 lp");
  if (spawned != 0) return QStringLiteral("無法執行列印程式 lp：") + QString::fromStdString(SystemErrorText(spawned));
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return QString::fromStdString(SystemErrorText(errno));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (!WIFEXITED(status)) return QStringLiteral("列印程式 lp 中途被終止");
  return QStringLiteral("列印系統不接受這份工作");
}

}  // namespace tavoli
