#pragma once
// The version of the Tavoli headers. The library's SONAME is libtavoli.so.1 for every 1.x.
//
// Within SONAME 1 a newer library keeps every function, struct layout and enumerator value of an
// older one, so a program built against 1.m runs with any 1.n, n >= m. What may change: new
// functions, new overloads, new types and headers, new Refusal enumerators appended at the end
// (treat an unknown one by its text()), and what the inline functions and templates of the headers
// do (they are compiled into the caller). What may not: the fields and sizes of the public structs
// (CivilDate, LunarDay, SolarTerm and the others, which callers build and copy themselves), the
// layout of Result, the names and parameters of exported functions. Such a change comes with
// tavoli::v2 and SONAME 2.
#define TAVOLI_VERSION_MAJOR 1
#define TAVOLI_VERSION_MINOR 0
#define TAVOLI_VERSION_PATCH 0
// 10000 * major + 100 * minor + patch, to compare with tavoli::Version() at run time.
#define TAVOLI_VERSION (TAVOLI_VERSION_MAJOR * 10000 + TAVOLI_VERSION_MINOR * 100 + TAVOLI_VERSION_PATCH)
