#pragma once
// This run's own directory for the report files: made with mode 0700 under the system's temporary
// directory when the program starts, held open from then on, and removed when the program ends.
// Files are written, read and removed through the held handle, never through the directory's name,
// so a name renamed or replaced by a link while the program runs leads nowhere else; at the end
// only the names the program writes are removed, and the directory itself only while its name
// still leads to it. Inside lies a record of the process, so that a later run can tell a directory
// left by a killed run (removed when it starts) from one whose program is still running.
#include <sys/types.h>

#include <string>

#include "almanac/text_file.h"

namespace tavoli {

class PrivateReportDirectory {
 public:
  // Made under parent ("" = the system's temporary directory), after removing the directories there
  // that runs of the same user left behind when they were killed.
  explicit PrivateReportDirectory(std::string parent = {});
  ~PrivateReportDirectory();
  PrivateReportDirectory(const PrivateReportDirectory&) = delete;
  PrivateReportDirectory& operator=(const PrivateReportDirectory&) = delete;

  bool ok() const { return fd_ >= 0; }
  // With a trailing "/"; empty when the directory could not be made.
  const std::string& Path() const { return path_; }
  // The held directory, for writing, reading and removing its files.
  DirectoryHandle Handle() const { return {fd_, path_}; }
  // Why the directory could not be made, naming it.
  const std::string& Failure() const { return failure_; }
  // Makes a new directory when this one has been removed (a cleaner of the temporary directory);
  // the failure, as Failure() says it, when that fails.
  Outcome<> KeepPresent();
  // Whether the directory is still there and holds a file of this name.
  bool Holds(const std::string& name) const;
  // Removes the directory and its files now (the destructor does it otherwise).
  void Remove();

 private:
  bool Make();

  std::string parentPath_;
  int parent_ = -1;  // the temporary directory, held for the final removal
  int fd_ = -1;
  std::string name_;  // within the parent
  std::string path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::string failure_;
};

// The name of the record of the process inside the directory.
inline constexpr const char* ProcessRecordName = "tavoliw.pid";

// Removes the directories "tavoliw-*" in the directory held by parent that belong to this user and
// whose recorded process is no longer running; answers how many it removed.
int RemoveAbandonedReportDirectories(int parent);

}  // namespace tavoli
