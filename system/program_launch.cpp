/*
 * Runs another program to its end, feeding it the given bytes as standard input, and tells how it
 * ended with the first line of its error output. Input and errors pass through scratch files, not
 * pipes, so all input is written before the start and the errors are read after the exit, and
 * neither side can block on a full pipe. The program is looked up along PATH first, then spawned,
 * then waited for.
 */
#include "system/program_launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "system/scratch_file.h"

extern char** environ;

namespace tavoli {

// Looked up here rather than left to posix_spawnp: under an emulator (qemu-user) or a wrapper a
// missing program comes back as a child's exit status 127, not as ENOENT.
std::string FindProgram(const std::string& program) {
  auto isFile = [](const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  };
  if (program.empty()) return {};
  if (program.find('/') != std::string::npos) return isFile(program) ? program : "";
  const char* variable = std::getenv("PATH");
  const std::string path = variable != nullptr ? variable : "/usr/local/bin:/usr/bin:/bin";
  std::string notExecutable;
  // An empty entry means the current directory, and <= lets a trailing colon count as one: "/bin:"
  // tries /bin, then ".".
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const std::string directory = end > start ? path.substr(start, end - start) : ".";
    const std::string candidate = directory + "/" + program;
    if (isFile(candidate)) {
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
      if (notExecutable.empty()) notExecutable = candidate;  // starting it then says why not
    }
    start = end + 1;
  }
  return notExecutable;
}

ProgramRun RunWithInput(const std::string& program, const std::vector<std::string>& arguments, std::string_view input) {
  ProgramRun run;
  ScratchFile in, errors;
  if (!in.ok() || !errors.ok()) {
    run.error = in.ok() ? errors.error() : in.error();
    return run;
  }
  if (!in.Fill(input, run.error)) return run;

  const std::string file = FindProgram(program);
  if (file.empty()) {
    run.ending = ProgramRun::Ending::NotFound;
    return run;
  }
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors.descriptor(), STDERR_FILENO);
  // The child keeps the duplicates; a number up to 2 is itself a standard stream and must stay
  // open.
  for (int fd : {in.descriptor(), errors.descriptor()}) {
    if (fd > STDERR_FILENO) posix_spawn_file_actions_addclose(&actions, fd);
  }
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, file.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A file that was found can still give ENOENT, as when a script's interpreter is missing.
  if (spawned == ENOENT) {
    run.ending = ProgramRun::Ending::NotFound;
    return run;
  }
  if (spawned != 0) {
    run.ending = ProgramRun::Ending::NotStarted;
    run.error = spawned;
    return run;
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      run.error = errno;
      return run;
    }
  }
  run.errorLine = errors.FirstLine();
  // Without WUNTRACED, waitpid reports only ended children, so one that did not exit was ended by
  // a signal.
  if (!WIFEXITED(status)) {
    run.ending = ProgramRun::Ending::Killed;
    return run;
  }
  run.ending = ProgramRun::Ending::Exited;
  run.exitStatus = WEXITSTATUS(status);
  return run;
}

}  // namespace tavoli
