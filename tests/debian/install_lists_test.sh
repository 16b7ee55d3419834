#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What `cmake --install` installs and what debian/*.install hand out to the packages agree: every
# installed file goes to a package, and every line of a list finds a file. Otherwise dh_missing or
# dh_install stops `make package`, which the tests do not run.
# install_lists_test.sh BUILD-DIRECTORY SOURCE-DIRECTORY
set -euo pipefail
build=$1 source=$2
scratch=$(mktemp -d); trap 'rm -rf "$scratch"' EXIT
DESTDIR=$scratch/root cmake --install "$build" --prefix /usr >/dev/null
cd "$scratch/root"
# As debian/rules does: the server's unit where Debian 12 keeps units.
if [ -d usr/lib/systemd/system ]; then mkdir -p lib/systemd && mv usr/lib/systemd/system lib/systemd/; fi
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
find . \( -type f -o -type l \) -printf '%P\n' | sort > "$scratch/installed"
: > "$scratch/claimed"
status=0
shopt -s nullglob globstar
for list in "$source"/debian/*.install; do
  while read -r pattern; do
    [ -n "$pattern" ] || continue
    pattern=${pattern//'usr/lib/${DEB_HOST_MULTIARCH}'/usr/$libdir}
    matches=()
    for match in $pattern; do
      if [ -e "$match" ] || [ -L "$match" ]; then matches+=("$match"); fi
    done
    if [ ${#matches[@]} -eq 0 ]; then
      echo "${list##*/}: $pattern is not installed" >&2
      status=1
    fi
    for match in "${matches[@]}"; do
      if [ -d "$match" ]; then find "$match" \( -type f -o -type l \) >> "$scratch/claimed"; else echo "$match" >> "$scratch/claimed"; fi
    done
  done < "$list"
done
unclaimed=$(sort -u "$scratch/claimed" | comm -23 "$scratch/installed" -)
if [ -n "$unclaimed" ]; then
  echo "installed, but in no debian/*.install:" >&2
  echo "$unclaimed" >&2
  status=1
fi
exit $status
