#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The public types' layout (every field, its offset and type, every size) as abidiff compares it
# with the stored description: tests/library/callers/public_types.cpp names them all, compiled
# with debug information into a small shared object for abidw. After a change meant to be made
# (a new SONAME, not within SONAME 1), write the description anew with --write.
# Usage: abi_layout_test.sh CXX INCLUDE_DIR CALLERS_DIR STORED [--write]
set -euo pipefail
cxx=$1 include=$2 callers=$3 stored=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cxx" -std=c++20 -g -O0 -shared -fPIC -I "$include" "$callers/public_types.cpp" -o "$scratch/public_types.so"
if [[ ${5:-} == --write ]]; then
  # Without the directories of this build, which say nothing of the layout.
  abidw --no-show-locs --no-corpus-path "$scratch/public_types.so" |
    sed -E "s/ comp-dir-path='[^']*'//; s| path='[^']*public_types.cpp'| path='public_types.cpp'|" >"$stored"
  echo "wrote $stored"
  exit 0
fi
if ! abidiff --no-show-locs "$stored" "$scratch/public_types.so" >"$scratch/report"; then
  echo "the public types differ from $stored:"
  cat "$scratch/report"
  echo "a change meant to be made: $0 $cxx $include $callers $stored --write"
  exit 1
fi
echo "the public types are laid out as stored"
