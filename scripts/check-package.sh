#!/usr/bin/env bash
# Checks a built tavoli_<version>_<arch>.deb: lintian reports no error, and the package holds the
# programs, the library, its headers, CMake and pkg-config files, the manual pages, the desktop
# entry and the icons.
# scripts/check-package.sh build/tavoli_1.0.0_amd64.deb
set -euo pipefail
deb=${1:?usage: check-package.sh PACKAGE.deb}
[[ $(basename "$deb") =~ ^tavoli_[0-9][^_]*_[a-z0-9]+\.deb$ ]] || { echo "not a tavoli_<version>_<arch>.deb: $deb" >&2; exit 1; }

report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -n "$report" ] && echo "$report"
if grep -q '^E:' <<<"$report"; then
  echo "lintian reports errors on $deb" >&2
  exit 1
fi

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
missing=0
for wanted in \
  ./usr/bin/Tavoliw ./usr/bin/Tavolid ./usr/bin/tavoli \
  ./usr/share/man/man1/tavoli.1.gz ./usr/share/man/man1/Tavolid.1.gz ./usr/share/man/man1/Tavoliw.1.gz \
  ./usr/share/applications/tavoliw.desktop \
  ./usr/share/icons/hicolor/scalable/apps/tavoliw.svg ./usr/share/icons/hicolor/48x48/apps/tavoliw.png \
  ./usr/share/icons/hicolor/256x256/apps/tavoliw.png \
  ./usr/share/doc/tavoli/copyright ./usr/share/doc/tavoli/tavoli.schema.json \
  './usr/lib/[^/]*/libtavoli\.so\.[0-9.]*' './usr/include/tavoli/tavoli\.h' \
  './usr/lib/[^/]*/cmake/Tavoli/TavoliConfig\.cmake' './usr/lib/[^/]*/pkgconfig/tavoli\.pc'; do
  if ! grep -qx -- "$wanted" <<<"$contents"; then
    echo "the package lacks $wanted" >&2
    missing=1
  fi
done
exit $missing
