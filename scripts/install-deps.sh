#!/usr/bin/env bash
# Installs every Debian package the project needs; does nothing when all are present.
# --arm64 also installs what `make arm64-test` needs: the cross compiler, qemu-user and the
# target's libraries as multiarch arm64 packages (after dpkg --add-architecture arm64).
set -euo pipefail
arm64=false
[ "${1:-}" = "--arm64" ] && arm64=true
packages=(
  g++ cmake make pkg-config
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  libc++-14-dev libc++abi-14-dev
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
if $arm64; then
  packages+=(
    g++-aarch64-linux-gnu qemu-user
    libc6:arm64 libstdc++6:arm64 libgtest-dev:arm64 libncurses-dev:arm64 libbenchmark-dev:arm64 libicu-dev:arm64
  )
fi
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
