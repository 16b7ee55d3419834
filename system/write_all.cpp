/*
 * Loops over write, dropping the bytes taken each time; an empty buffer succeeds without a call,
 * and error is set only on failure.
 */
#include "system/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace tavoli {

bool WriteAll(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n == 0 ? EIO : errno;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace tavoli
