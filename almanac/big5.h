#pragma once
// Conversion between the UTF-8 texts of the program and the Big5 bytes (code page 950) of its
// report files, exports and printed pages.
#include <cstddef>
#include <string>
#include <string_view>

#include "system/outcome.h"

namespace tavoli::internal {

// Where a conversion stopped: the first character (as it stood in the input) that has no code in
// the target encoding, or the broken byte sequence met there, and its byte offset in the input.
// Kept as the character and its place, since a file's failure names the one and a read the other.
struct Big5Failure {
  std::string character;
  size_t offset = 0;
};

// The converted text, or where the conversion stopped.
using Big5Conversion = Outcome<std::string, Big5Failure>;

Big5Conversion EncodeBig5(std::string_view utf8);
// Why a text cannot be written in Big5: "「😀」無法轉為 Big5".
std::string NoBig5CodeText(std::string_view character);
Big5Conversion DecodeBig5(std::string_view big5);

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
