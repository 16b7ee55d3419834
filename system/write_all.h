#pragma once
// Writing all of a buffer to a descriptor, however the kernel splits it.
#include <string_view>

namespace tavoli {

// Writes again after a short write and after a signal; false with the error (EIO for a write that
// took nothing) when the descriptor stops taking bytes.
bool WriteAll(int fd, std::string_view bytes, int& error);

}  // namespace tavoli
