#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shared library exports the public API of namespace tavoli and nothing else.
# Usage: exported_symbols_test.sh LIBRARY
set -euo pipefail
symbols=$(nm -D --defined-only --demangle "$1" | cut -d' ' -f3-)
[[ -n $symbols ]] || { echo "no symbols exported by $1"; exit 1; }
others=$(grep -v '^tavoli::' <<<"$symbols" || true)
[[ -z $others ]] || { echo "exported beyond the API:"; echo "$others"; exit 1; }
for api in 'tavoli::Year::Compile(int)' 'tavoli::Calendar::ToLunar(' 'tavoli::TextOf(tavoli::Refusal)'; do
  grep -qF "$api" <<<"$symbols" || { echo "missing: $api"; exit 1; }
done
echo "$(wc -l <<<"$symbols") symbols, all tavoli::"
