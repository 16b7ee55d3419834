#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian packages of one build (make package): lintian --pedantic reports no tag that
# debian/*.lintian-overrides does not justify, and each package holds what it is for.
# scripts/check-package.sh build-package
set -euo pipefail
dir=${1:?usage: check-package.sh DIRECTORY-OF-THE-DEB-FILES}
shopt -s nullglob
changes=("$dir"/tavoli_*.changes)
[ ${#changes[@]} -eq 1 ] || { echo "not one tavoli_<version>_<arch>.changes in $dir" >&2; exit 1; }

status=0
# Every tag of every level; an overridden one is not shown.
lintian_status=0
report=$(lintian --pedantic --display-level '>=pedantic' --tag-display-limit 0 \
           --fail-on error,warning,info,pedantic "${changes[0]}" 2>&1) || lintian_status=$?
grep -v 'running with root privileges' <<<"$report" || true
if [ $lintian_status -ne 0 ]; then
  echo "lintian reports tags on ${changes[0]} that no override justifies" >&2
  status=1
fi

# PACKAGE FILE...: the package's .deb holds each file (a regular expression over its paths).
holds() {
  local package=$1; shift
  local debs=("$dir/${package}"_*.deb)
  if [ ${#debs[@]} -ne 1 ]; then
    echo "not one ${package}_<version>_<arch>.deb in $dir" >&2
    status=1
    return
  fi
  local contents wanted
  contents=$(dpkg-deb -c "${debs[0]}" | awk '{print $6}')
  for wanted in "$@"; do
    if ! grep -qx -- "$wanted" <<<"$contents"; then
      echo "${debs[0]##*/} lacks $wanted" >&2
      status=1
    fi
  done
}
holds tavoli ./usr/bin/tavoli ./usr/share/man/man1/tavoli.1.gz ./usr/share/doc/tavoli/copyright \
  ./usr/share/doc/tavoli/tavoli.schema.json ./usr/share/bash-completion/completions/tavoli \
  ./usr/share/zsh/vendor-completions/_tavoli ./usr/share/fish/vendor_completions.d/tavoli.fish \
  ./lib/systemd/system/tavoli-serve.service
holds tavolid ./usr/bin/Tavolid ./usr/share/man/man1/Tavolid.1.gz ./usr/share/doc/tavolid/copyright
holds tavoliw ./usr/bin/Tavoliw ./usr/share/man/man1/Tavoliw.1.gz ./usr/share/applications/tavoliw.desktop \
  ./usr/share/icons/hicolor/scalable/apps/tavoliw.svg ./usr/share/icons/hicolor/48x48/apps/tavoliw.png \
  ./usr/share/icons/hicolor/256x256/apps/tavoliw.png ./usr/share/doc/tavoliw/copyright
holds libtavoli1 './usr/lib/[^/]*/libtavoli\.so\.1' './usr/lib/[^/]*/libtavoli\.so\.1\.[0-9.]*'
holds libtavoli-dev './usr/lib/[^/]*/libtavoli\.so' './usr/include/tavoli/tavoli\.h' \
  './usr/lib/[^/]*/cmake/Tavoli/TavoliConfig\.cmake' './usr/lib/[^/]*/pkgconfig/tavoli\.pc'
# The desktop program brings the fonts its Chinese needs.
tavoliw=("$dir"/tavoliw_*.deb)
if [ ${#tavoliw[@]} -eq 1 ]; then
  depends=$(dpkg-deb -f "${tavoliw[0]}" Depends)
  for wanted in 'fonts-arphic-uming | fonts-noto-cjk' fonts-liberation qt6-translations-l10n; do
    grep -qF -- "$wanted" <<<"$depends" || { echo "tavoliw does not depend on $wanted" >&2; status=1; }
  done
fi
exit $status
