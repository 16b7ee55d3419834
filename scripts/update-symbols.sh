#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes debian/libtavoli1.symbols from the library of the last `make package`: every exported
# symbol under its C++ name (a (c++) pattern, the same for every mangling of one name, such as a
# constructor's two), with the version that first had it. Run after an intended change of the
# library's exports, and look at the difference before committing it.
# scripts/update-symbols.sh [build-package]
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build-package}/tavoli
[ -d "$tree/debian/libtavoli1" ] || { echo "no $tree/debian/libtavoli1: run make package first" >&2; exit 1; }
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
current=$(mktemp); trap 'rm -f "$current"' EXIT
# The symbols of this build, with the versions of the symbols file in place where it has them.
reference=()
[ -f debian/libtavoli1.symbols ] && reference=(-I"$PWD/debian/libtavoli1.symbols")
(cd "$tree" && dpkg-gensymbols -q -c0 -v"$version" -plibtavoli1 -Pdebian/libtavoli1 "${reference[@]}" -O"$current")
{
  head -n 1 "$current"
  echo '* Build-Depends-Package: libtavoli-dev'
  grep '^ ' "$current" | while read -r line; do
    case $line in
      '(c++)'*) echo " $line" ;;
      *) symbol=${line% *}
         printf ' (c++)"%s@%s" %s\n' "$(c++filt <<<"${symbol%@*}")" "${symbol##*@}" "${line##* }" ;;
    esac
  done | LC_ALL=C sort -u
} > debian/libtavoli1.symbols
echo "debian/libtavoli1.symbols: $(grep -c '^ ' debian/libtavoli1.symbols) symbols"
