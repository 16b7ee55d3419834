#pragma once
// What a test compares of a file's outcome: its message, "" when it was done.
#include <string>

#include "system/file_writer.h"

namespace tavoli::testing {

template <class T>
std::string MessageOf(const FileOutcome<T>& outcome) {
  return outcome ? std::string() : outcome.failure().Message();
}

}  // namespace tavoli::testing
