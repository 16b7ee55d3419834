#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages twice from copies of this tree, in directories of different names and
# lengths, with different umasks, time zones and job counts and a minute apart, and compares the
# .deb files byte for byte.
# scripts/check-reproducible.sh [WORK-DIRECTORY]   (default build-reproducible)
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-build-reproducible}
rm -rf "$work"
build() {  # DIRECTORY UMASK TZ JOBS
  mkdir -p "$1/tavoli"
  tar -c --exclude-vcs --exclude='./build*' . | tar -x -C "$1/tavoli"
  (cd "$1/tavoli" && umask "$2" && TZ=$3 DEB_BUILD_OPTIONS="nocheck parallel=$4" \
     dpkg-buildpackage -us -uc -b -Pnocheck >../build.log 2>&1) || { tail -n 20 "$1/build.log"; exit 1; }
}
build "$work/first" 022 UTC 6
sleep 61
build "$work/the-second-build-elsewhere" 002 Asia/Hong_Kong 3
status=0
for deb in "$work"/first/*.deb; do
  other=$work/the-second-build-elsewhere/${deb##*/}
  if cmp -s "$deb" "$other"; then echo "same: ${deb##*/}"; else echo "DIFFERENT: ${deb##*/}"; status=1; fi
done
exit $status
