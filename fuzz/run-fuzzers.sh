#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every fuzzer of a TAVOLI_FUZZ build for a fixed number of runs (not a time), starting from
# its seed corpus in fuzz/corpus/<name>/; new inputs go to a scratch directory, never into the
# tree. Fails on the first crash and names the input that caused it, to be kept as a regular test.
# usage: fuzz/run-fuzzers.sh BUILD/fuzz [runs factor, default 1]
# A factor above 1 is a long run: the whole-program fuzzer then also lifts libFuzzer's slow growth
# of input lengths (-len_control=0), or its sessions never grow past a few screens.
set -euo pipefail
bin="$1"
factor="${2:-1}"
corpus="$(cd "$(dirname "$0")" && pwd)/corpus"
scratch="$(mktemp -d /tmp/tavoli-fuzz-XXXXXX)"
# Runs per fuzzer, for about a minute in all on one core.
runs=(
  key_sequence_fuzzer:100000
  parse_integer_fuzzer:200000
  line_editor_fuzzer:10000
  text_encoding_fuzzer:50000
  tavolid_fuzzer:4000
  text_to_int_fuzzer:100000
  colour_rules_fuzzer:20000
  command_words_fuzzer:50000
  server_request_fuzzer:300000
  anniversary_entry_fuzzer:20000
)
for entry in "${runs[@]}"; do
  name="${entry%%:*}"
  count=$(( ${entry##*:} * factor ))
  mkdir -p "$scratch/$name"
  extra=()
  if [ "$factor" -gt 1 ] && [ "$name" = tavolid_fuzzer ]; then extra=(-len_control=0); fi
  echo "== $name: $count runs"
  if ! "$bin/$name" -runs="$count" -seed=1 -max_len=512 -timeout=60 -print_final_stats=1 "${extra[@]}" \
      -artifact_prefix="$scratch/$name-" "$scratch/$name" "$corpus/$name" >"$scratch/$name.log" 2>&1; then
    tail -n 60 "$scratch/$name.log"
    echo "$name failed; the input is in $scratch (hex below)" >&2
    for crash in "$scratch/$name"-*; do [ -f "$crash" ] && od -An -tx1 "$crash" >&2; done
    exit 1
  fi
  grep -E '^#[0-9]+.*DONE|stat::number_of_executed_units' "$scratch/$name.log"
done
rm -rf "$scratch"
