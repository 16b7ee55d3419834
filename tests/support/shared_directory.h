#pragma once
// Places where another user can lay traps: a sticky directory every user may write to, as /tmp
// is, made for a test and removed after it; and the kernel's own guard against links there
// (fs.protected_symlinks) switched off for the life of a test, so that a test sees what the
// program itself does rather than what the kernel spares it. The setting is put back afterwards;
// where it cannot be changed (not root, a read-only /proc) it stays as the machine has it.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tavoli::testing {

class SharedDirectory {
 public:
  SharedDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavoli-shared-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    ::chmod(path_.c_str(), 01777);
  }
  ~SharedDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  SharedDirectory(const SharedDirectory&) = delete;
  SharedDirectory& operator=(const SharedDirectory&) = delete;
  bool ok() const { return !path_.empty(); }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class KernelLinksUnguarded {
 public:
  KernelLinksUnguarded() {
    std::ifstream(Setting) >> before_;
    if (before_ != "0") std::ofstream(Setting) << "0\n";
  }
  ~KernelLinksUnguarded() {
    if (!before_.empty() && before_ != "0") std::ofstream(Setting) << before_ << "\n";
  }
  KernelLinksUnguarded(const KernelLinksUnguarded&) = delete;
  KernelLinksUnguarded& operator=(const KernelLinksUnguarded&) = delete;
  // Whether the kernel follows another user's link in a shared directory now.
  static bool Off() {
    std::string now;
    std::ifstream(Setting) >> now;
    return now == "0";
  }

 private:
  static constexpr const char* Setting = "/proc/sys/fs/protected_symlinks";
  std::string before_;
};

}  // namespace tavoli::testing
