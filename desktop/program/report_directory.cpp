#include "desktop/program/report_directory.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tavoli {

namespace {

std::string TemporaryDirectory() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::temp_directory_path(error);
  if (error || path.empty()) path = "/tmp";
  return path.string();
}

// The directory of this run, for the exits that bypass the program's own way out (the display
// connection lost: the toolkit calls exit()). A plain array, so it outlives every destructor.
char directoryAtExit[4096] = {};

void RemoveFilesAndDirectory(const std::string& path) {
  // Only this run writes here, so everything found is ours: the report files and any temporary
  // file a failed write left.
  if (DIR* directory = opendir(path.c_str())) {
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory)) {
      const std::string entryName = entry->d_name;
      if (entryName != "." && entryName != "..") names.push_back(entryName);
    }
    closedir(directory);
    for (const std::string& entryName : names) unlink((path + entryName).c_str());
  }
  rmdir(path.c_str());
}

extern "C" void RemoveDirectoryAtExit() {
  if (directoryAtExit[0] != '\0') RemoveFilesAndDirectory(directoryAtExit);
  directoryAtExit[0] = '\0';
}

}  // namespace

PrivateReportDirectory::PrivateReportDirectory() {
  std::string name = TemporaryDirectory();
  if (!name.ends_with('/')) name += '/';
  name += "tavoliw-XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  // mkdtemp makes the directory with mode 0700 under a name no other run has.
  if (mkdtemp(buffer.data()) == nullptr) {
    failure_ = "無法建立報表目錄 " + name + "：" + std::strerror(errno);
    return;
  }
  path_ = std::string(buffer.data()) + "/";
  if (directoryAtExit[0] == '\0' && path_.size() < sizeof directoryAtExit) {
    static const bool registered = std::atexit(RemoveDirectoryAtExit) == 0;
    if (registered) std::memcpy(directoryAtExit, path_.c_str(), path_.size() + 1);
  }
}

PrivateReportDirectory::~PrivateReportDirectory() { Remove(); }

void PrivateReportDirectory::Remove() {
  if (path_.empty()) return;
  RemoveFilesAndDirectory(path_);
  if (path_ == directoryAtExit) directoryAtExit[0] = '\0';
  path_.clear();
}

}  // namespace tavoli
