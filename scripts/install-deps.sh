#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of the given groups; does nothing when all are present.
#   run      building and running the programs (make, make run, make run-desktop)
#   test     the tests and benchmarks (make test, make sanitize-test, make tsan-test, make bench)
#   fuzz     the fuzzers, built with clang's libFuzzer (make fuzz)
#   package  the Debian packages and their checks (make package)
#   arm64    the cross build for 64-bit ARM run under qemu-user (make arm64-test): the cross
#            compiler and the target's libraries as multiarch arm64 packages (after
#            dpkg --add-architecture arm64)
# Without a group it installs all but arm64.
# scripts/install-deps.sh run test
set -euo pipefail
[ $# -gt 0 ] || set -- run test fuzz package
packages=()
arm64=false
for group in "$@"; do
  case $group in
    run)
      # The fonts and Qt's translations give Tavoliw its Chinese; lp prints.
      # libmicrohttpd and zlib carry tavoli serve.
      packages+=(g++ cmake make pkg-config libncurses-dev qt6-base-dev libxcb1-dev
                 fonts-arphic-uming fonts-liberation qt6-translations-l10n cups-client
                 libmicrohttpd-dev zlib1g-dev) ;;
    test)
      # Debian 12's luit package and x11-utils (which chromium needs) exclude each other:
      # x11-utils carries a luit of its own, the one the Big5 terminal tests run, which reads its
      # character sets from xfonts-encodings. chromium and its driver show the server's pages,
      # systemd-analyze checks its unit, wrk and nginx measure it (bench/). gdb records the
      # command's calls into the library.
      packages+=(libgtest-dev googletest libbenchmark-dev libicu-dev
                 fonts-noto-cjk tmux x11-utils xfonts-encodings locales poppler-utils desktop-file-utils
                 mandoc groff-base python3 python3-icalendar python3-vobject libical-dev
                 bash-completion zsh fish clang-14 libc++-14-dev libc++abi-14-dev
                 systemd chromium chromium-driver python3-selenium wrk nginx-light abigail-tools gdb) ;;
    fuzz)
      packages+=(clang-14 libfuzzer-14-dev libclang-rt-14-dev) ;;
    package)
      packages+=(build-essential debhelper dpkg-dev lintian file) ;;
    arm64)
      arm64=true
      packages+=(g++-aarch64-linux-gnu qemu-user
                 libc6:arm64 libstdc++6:arm64 libgtest-dev:arm64 libncurses-dev:arm64 libbenchmark-dev:arm64
                 libicu-dev:arm64) ;;
    *)
      echo "install-deps.sh: no group $group (run, test, fuzz, package, arm64)" >&2
      exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
add_architecture=
$arm64 && add_architecture="dpkg --add-architecture arm64 && "
install=(env DEBIAN_FRONTEND=noninteractive sh -c
         "$add_architecture"'apt-get update -q && apt-get install -y -q --no-install-recommends "$@"' install-deps "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  "${install[@]}"
elif command -v sudo >/dev/null; then
  sudo "${install[@]}"
elif command -v su >/dev/null && [ -t 0 ]; then
  # A Debian installed with a root password has no sudo: su asks for that password once.
  echo "root's password, to install them with apt-get:"
  su root -c "$(printf '%q ' "${install[@]}")"
else
  echo "these packages are missing and there is no sudo; as root, run:" >&2
  echo "  ${add_architecture}apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
