#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming them, when programs of the project are still running: the three programs by name
# and anything started from this checkout's build trees. Given a few seconds to end first.
set -u
top=$(cd "$(dirname "$0")/.." && pwd -P)
leftovers() {
  local pid exe
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$pid" = $$ ] && continue
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || continue
    case "$exe" in
      "$top"/*|*/Tavolid|*/Tavoliw|*/tavoli) echo "$pid $(tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null)" ;;
    esac
  done
}
for _ in 1 2 3 4 5 6 7 8 9 10; do
  [ -z "$(leftovers)" ] && exit 0
  sleep 1
done
echo "programs of the project are still running after the tests:" >&2
leftovers >&2
exit 1
