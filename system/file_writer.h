#pragma once
// The safe file writer. A regular file is written whole under a temporary name beside it and then
// renamed over the old one, so a failure never leaves a half-written file behind and never harms
// the file that was there. The writer never
// replaces what the user may not write: an existing file the user has no write permission for is
// refused and left as it was; a file with other hard links or another owner is written in place so
// that its links and owner stay; a device or a named pipe is written in place (a pipe nobody reads
// is a failure, not a wait). A new file gets the permissions 0644 less the umask; a replaced one
// keeps its own. A file written in place is locked (flock, LOCK_EX) while it is written, so that
// writers that meet there, of this program or another that takes the same lock, leave one whole
// text. Standard output and the other links of /proc to an open pipe (/dev/stdout,
// /proc/self/fd/1, the /dev/fd/63 of a shell's >(...)) are written through to that pipe, or socket
// when the descriptor is this process's own.
//
// The name is walked one directory at a time from a held handle, so what is checked is what is
// written. A symbolic link is followed (and the file it names created when missing) only where the
// kernel's protected_symlinks rule would follow it: in a sticky directory every user may write to
// (/tmp), only a link of the user's own or of the directory's owner; another user's link there is
// refused whatever the machine's settings. In such a directory the file itself must be the user's
// or the directory owner's (the kernel's protected_regular and protected_fifos rules), and a file
// with more than one hard link is replaced rather than written in place, since anyone may have
// made that link.
#include <fcntl.h>

#include <memory>
#include <string>
#include <string_view>

#include "system/outcome.h"

namespace tavoli {

// A file that could not be written or read. Its parts stay apart because callers tell them
// differently: a printer that prints into a file puts the reason alone after its own name.
struct FileFailure {
  std::string file;      // the file meant
  std::string reason;    // why, in Chinese (SystemErrorText, or the writer's own reason)
  bool reading = false;  // the failure came from reading the file
  // "無法寫入檔案 <file>: <reason>", or "無法讀取檔案 ..." for a read.
  std::string Message() const;
};

// A file's value (Done for a file written), or its failure.
template <class T = Done>
using FileOutcome = Outcome<T, FileFailure>;

// The outcome with the failure as the system's plain one, saying Message().
template <class T>
Outcome<T> OutcomeOf(FileOutcome<T> outcome) {
  if (!outcome) return Failure{outcome.failure().Message()};
  return *std::move(outcome);
}

// The reason for a system error, in Chinese: "沒有寫入的權限", or "沒有讀取的權限" for a read;
// an error without a text of its own is "系統錯誤 <number>".
std::string SystemErrorText(int error, bool reading = false);

// Where relative paths start: a directory the caller holds open (fd, not owned: the caller closes
// it) together with the name it is shown by in messages, or a directory reached by its name alone
// (fd AT_FDCWD), whose name is then put in front of the path. Either way a file is shown as
// shown + path; "" is the current directory, a name ends in "/".
struct DirectoryHandle {
  DirectoryHandle() = default;
  DirectoryHandle(std::string prefix) : shown(std::move(prefix)) {}  // NOLINT: a name is a directory
  DirectoryHandle(const char* prefix) : shown(prefix) {}              // NOLINT
  DirectoryHandle(int held, std::string name) : fd(held), shown(std::move(name)) {}
  int fd = AT_FDCWD;
  std::string shown;
};

// The start of the temporary name a file is written under before it replaces the old one.
inline constexpr std::string_view TemporaryFilePrefix = ".tavoli-";

// path is relative to directory (an absolute path ignores it).
// utf8 as it stands, kept in UTF-8 (for a format that asks for it), by the same rules.
FileOutcome<> WriteUtf8Text(const std::string& path, std::string_view utf8, const DirectoryHandle& directory = {});
// Bytes as they are (a printed PDF), by the same rules.
FileOutcome<> WriteFileBytes(const std::string& path, std::string_view bytes, const DirectoryHandle& directory = {});

// A file written in pieces by the rules above, for a text too large to hold whole: a regular file
// takes its new text only at Finish (from its temporary name, or, to be written in place, from a
// scratch file in the system's temporary directory), a device or pipe gets each piece as it comes.
// Left unfinished, the temporary file goes and the old file stays. Not for several threads at once.
class FileWriter {
 public:
  explicit FileWriter(const std::string& path, const DirectoryHandle& directory = {});
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // False from the first failure on (the file could not be opened, or a piece not written), after
  // which pieces are dropped and Finish tells what failed.
  bool Write(std::string_view bytes);
  // Puts the text in place: done when all of it is there. Asked again, the same answer.
  FileOutcome<> Finish();

  struct Writing;

 private:
  std::unique_ptr<Writing> writing_;
};

// What the writer would find at path, found by the same walk and rules but with nothing opened,
// made or changed: done when it would write there, else the refusal it would give. kind: the file
// type (S_IFREG, S_IFIFO, ...) of what is there, 0 for a file still to be made. For a caller that
// must decide before another party touches the name (a toolkit's dialog), or that takes only
// some kinds of file.
FileOutcome<> CheckFileForWriting(const std::string& path, const DirectoryHandle& directory = {}, mode_t* kind = nullptr);

// Removes the file (not a directory); false when there was none or it could not be removed.
bool RemoveFile(const std::string& path, const DirectoryHandle& directory = {});

// Reads a file's bytes whole; links are followed under the same rule as for writing.
FileOutcome<std::string> ReadFileBytes(const std::string& path, const DirectoryHandle& directory = {});

// The name a file is shown by in messages: shown + path, or path itself when absolute.
std::string ShownPath(const std::string& path, const DirectoryHandle& directory);

}  // namespace tavoli
