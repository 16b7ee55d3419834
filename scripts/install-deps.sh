#!/usr/bin/env bash
# Installs every Debian package the project needs; does nothing when all are present.
set -euo pipefail
packages=(
  g++ cmake make pkg-config
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  libgtest-dev googletest libbenchmark-dev
  libicu-dev
  libncurses-dev
  qt6-base-dev
  fonts-arphic-uming fonts-noto-cjk fonts-liberation
  qt6-translations-l10n
  tmux luit locales
  cups-client
  poppler-utils desktop-file-utils
  mandoc groff-base lintian dpkg-dev file
  python3 python3-icalendar python3-vobject
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
