#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails when an #include in desktop/ runs back up. Each folder includes its own files and those
# of the folders below it, never one above or beside it: conversions/ and displays/ stand side by
# side and know nothing of each other. A new folder has to be given its floor here first.
set -eu
cd "${1:?usage: include_layers.sh SOURCE_DIR}"

floors='pure 1
look 2
devices 3
context 4
conversions 5
displays 5
windows 6
program 7'

{
  echo "$floors"
  echo '--'
  find desktop -name '*.cpp' -o -name '*.h' | sort | while read -r file; do
    grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]desktop/' "$file" || echo "$file:0:"
  done
} | awk '
  $0 == "--" { sources = 1; next }
  !sources { floor[$1] = $2; next }
  {
    split($0, at, ":"); file = at[1]; line = at[2]
    split(file, path, "/"); from = path[2]
    if (!(from in floor)) {
      if (!(from in told)) print file ": desktop/" from "/ stands on no floor"
      told[from] = 1; bad = 1; next
    }
    if (line == 0) next
    included = $0; sub(/^[^"<]*["<]desktop\//, "", included); sub(/\/.*/, "", included)
    if (included == from) next
    if (!(included in floor) || floor[included] >= floor[from]) {
      print file ":" line ": " from "/ includes desktop/" included "/, which does not stand below it"
      bad = 1
    }
  }
  END { exit bad }'
