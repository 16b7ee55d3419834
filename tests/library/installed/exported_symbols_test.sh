#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shared library exports the public API of namespace tavoli and nothing else, every symbol
# under a version of the version script, and exactly the symbols of the stored list: a symbol
# gone or changed breaks the programs built against the library. After a change meant to be made
# (a new function: a new symbol, and the version script's node for the release), write the list
# anew with --write and say so in the commit.
# Usage: exported_symbols_test.sh LIBRARY LIST [--write]
set -euo pipefail
library=$1 list=$2
# Mangled name and version, one a line: "_ZN6tavoli2v14Year7CompileEi@@TAVOLI_1.0".
exported=$(nm -D --defined-only -P "$library" | awk '$1 != "" && $2 != "A" { print $1 }' | sort -u)
[[ -n $exported ]] || { echo "no symbols exported by $library"; exit 1; }
if [[ ${3:-} == --write ]]; then
  echo "$exported" >"$list"
  echo "wrote $(wc -l <"$list") symbols to $list"
  exit 0
fi
demangled=$(c++filt <<<"$exported")
others=$(grep -vE '^(tavoli::|typeinfo for tavoli::|typeinfo name for tavoli::|vtable for tavoli::)' <<<"$demangled" || true)
[[ -z $others ]] || { echo "exported beyond the API:"; echo "$others"; exit 1; }
unversioned=$(grep -vE '@@TAVOLI_1\.[0-9]+$' <<<"$exported" || true)
[[ -z $unversioned ]] || { echo "exported without a TAVOLI_1.n version:"; c++filt <<<"$unversioned"; exit 1; }
if ! difference=$(diff <(grep -v '^#' "$list") - <<<"$exported"); then
  echo "the exported symbols differ from $list (< gone, > new):"
  sed -E 's/^([<>]) (.*)$/\1 \2/' <<<"$difference" | while read -r mark symbol; do
    [[ $mark == "<" || $mark == ">" ]] && echo "$mark $(c++filt "${symbol%%@*}")@${symbol#*@}"
  done
  echo "a change meant to be made: $0 $library $list --write"
  exit 1
fi
echo "$(wc -l <<<"$exported") symbols, all tavoli::, all versioned, as stored"
