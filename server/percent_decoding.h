#pragma once
// What a request's path and query may hold once their %XX escapes are decoded: valid UTF-8
// without NUL or other control characters, and no "." or ".." path segment.
#include <cstddef>
#include <string_view>

namespace tavoli::server {

// Takes the place of a NUL byte or a broken escape ("%", "%4", "%zz") in decoded text: a byte
// that no valid UTF-8 holds, so that the text is refused afterwards like any other bad byte.
inline constexpr char RejectedByte = '\xFF';

// Decodes the %XX escapes of text[0..length) in place and returns the new length (never longer).
std::size_t DecodePercentInPlace(char* text, std::size_t length);

// Valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF) without C0 controls or DEL.
bool IsCleanText(std::string_view text);

// A "." or ".." segment anywhere in a path.
bool HasDotSegment(std::string_view path);

}  // namespace tavoli::server
