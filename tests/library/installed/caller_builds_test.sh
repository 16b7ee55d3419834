#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How callers of the library build: an ordinary one builds and links; one with libstdc++'s old
# string ABI fails to link (rather than run with strings of the wrong layout); one under C++17
# stops at the headers' own message; the loop over a temporary Result's months does not compile;
# std::format of the values compiles against a standard library that has <format>; a caller of an
# earlier, deprecated name builds and is told the name to use.
# Usage: caller_builds_test.sh CXX INCLUDE_DIR LIBRARY CALLERS_DIR
set -euo pipefail
cxx=$1 include=$2 library=$3 callers=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build() { "$cxx" -std=c++20 -I "$include" "$@" >"$scratch/out" 2>&1; }
fail() { echo "$1"; cat "$scratch/out"; exit 1; }

build "$callers/ordinary_caller.cpp" "$library" -o "$scratch/ordinary" || fail "an ordinary caller does not build:"

if build -D_GLIBCXX_USE_CXX11_ABI=0 "$callers/ordinary_caller.cpp" "$library" -o "$scratch/old-abi"; then
  fail "a caller with the old string ABI links:"
fi
grep -q 'undefined reference to .*tavoli::v1_needs_the_cxx11_string_abi::' "$scratch/out" ||
  fail "the old string ABI fails otherwise than by the library's missing namespace:"

if "$cxx" -std=c++17 -I "$include" -fsyntax-only "$callers/ordinary_caller.cpp" >"$scratch/out" 2>&1; then
  fail "the headers compile under C++17:"
fi
grep -q 'The Tavoli library needs C++20' "$scratch/out" || fail "C++17 stops without the headers' message:"

if build -fsyntax-only "$callers/dangling_loop.cpp"; then fail "the loop over a temporary Result's months compiles:"; fi
grep -q 'deleted' "$scratch/out" || fail "the loop over a temporary Result fails otherwise than by the deleted ->:"

build -fsyntax-only "$callers/earlier_names.cpp" || fail "a caller of Refusal::GanzhiMismatch does not build:"
grep -q "GanzhiMismatch.* is deprecated: use Refusal::SexagenaryMismatch" "$scratch/out" ||
  fail "Refusal::GanzhiMismatch builds without the warning that names its successor:"

clang++-14 -std=c++20 -stdlib=libc++ -I "$include" -fsyntax-only "$callers/formatted.cpp" >"$scratch/out" 2>&1 ||
  fail "std::format of the values does not compile with libc++:"
echo "callers build as they should"
