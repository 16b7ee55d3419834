#pragma once
// TAVOLI_API marks what the library exports; everything else in it is hidden.
#if defined(__GNUC__) || defined(__clang__)
#define TAVOLI_API __attribute__((visibility("default")))
#else
#define TAVOLI_API
#endif
