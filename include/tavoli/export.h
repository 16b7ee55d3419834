#pragma once
// What every public header needs first: the language it is written in, what the library exports
// (everything else in it is hidden), and the namespace its ABI lives in.
#if !defined(__cplusplus) || __cplusplus < 202002L
#error "The Tavoli library needs C++20: compile with -std=c++20 (or later)."
#endif

#include "tavoli/version.h"

#if defined(__GNUC__) || defined(__clang__)
#define TAVOLI_API __attribute__((visibility("default")))
#else
#define TAVOLI_API
#endif

// Everything public lives in an inline namespace, tavoli::v1, so that a later, incompatible
// library can sit beside this one. A caller built with libstdc++'s old string ABI
// (-D_GLIBCXX_USE_CXX11_ABI=0) names another namespace, which the library does not have: it fails
// to link rather than pass strings of the wrong layout.
#if defined(_GLIBCXX_USE_CXX11_ABI) && !_GLIBCXX_USE_CXX11_ABI
#define TAVOLI_INLINE_NAMESPACE_BEGIN inline namespace v1_needs_the_cxx11_string_abi {
#else
#define TAVOLI_INLINE_NAMESPACE_BEGIN inline namespace v1 {
#endif
#define TAVOLI_INLINE_NAMESPACE_END }

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN
// The library's version as TAVOLI_VERSION counts it: that of the library the program runs with,
// which may be newer than the headers it was built with.
TAVOLI_API int Version() noexcept;
TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
