#pragma once
// This run's own directory for the report files: made with mode 0700 under the system's temporary
// directory when the program starts and removed with everything in it when the program ends, so
// no file of the user's is overwritten and two runs never touch each other's files.
#include <string>

namespace tavoli {

class PrivateReportDirectory {
 public:
  PrivateReportDirectory();
  ~PrivateReportDirectory();
  PrivateReportDirectory(const PrivateReportDirectory&) = delete;
  PrivateReportDirectory& operator=(const PrivateReportDirectory&) = delete;

  bool ok() const { return !path_.empty(); }
  // With a trailing "/"; empty when the directory could not be made.
  const std::string& Path() const { return path_; }
  // Why the directory could not be made, naming it.
  const std::string& Failure() const { return failure_; }
  // Removes the directory and its files now (the destructor does it otherwise).
  void Remove();

 private:
  std::string path_;
  std::string failure_;
};

}  // namespace tavoli
