#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the library from the build tree into a scratch prefix, then builds examples/ against
# that copy as an outside project would (CMake's find_package, then pkg-config), runs it from a
# directory away from the source tree, and checks what it prints.
# Usage: consumer_test.sh BUILD_DIR SOURCE_DIR CXX
# In a cross build TAVOLI_TOOLCHAIN_FILE and TAVOLI_EMULATOR say how to build and run the examples.
set -euo pipefail
build=$1 source=$2 cxx=$3
read -r -a emulator <<<"${TAVOLI_EMULATOR:-}"
toolchain=()
[[ -n ${TAVOLI_TOOLCHAIN_FILE:-} ]] && toolchain=(-DCMAKE_TOOLCHAIN_FILE="$TAVOLI_TOOLCHAIN_FILE")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" --component tavoli >/dev/null

check_output() {
  local output=$1
  grep -qx '閏五月小 24/6/1998 星期三' <<<"$output" || { echo "no 閏五月 line in:"; echo "$output"; exit 1; }
  grep -qx '24/6/1998: 戊寅年閏五月初一 星期三 壬寅日' <<<"$output" || { echo "no day line in:"; echo "$output"; exit 1; }
  grep -qx '2027-02-06 正月初一 丁未年 羊 壬寅月' <<<"$output" || { echo "no 2027 line in:"; echo "$output"; exit 1; }
  [[ $(grep -c . <<<"$output") -ge 18 ]] || { echo "too few months:"; echo "$output"; exit 1; }
}

# Only the public headers go into the prefix.
[[ -f $prefix/include/tavoli/tavoli.h && ! -e $prefix/include/almanac && ! -e $prefix/include/core ]] ||
  { echo "unexpected headers in $prefix/include"; exit 1; }

cmake -S "$source/examples" -B "$scratch/by-cmake" "${toolchain[@]}" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/by-cmake" >/dev/null
mkdir "$scratch/run"
cd "$scratch/run"
check_output "$("${emulator[@]}" "$scratch/by-cmake/year_1998")"

pc_dir=$(dirname "$(find "$prefix" -name tavoli.pc)")
flags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs tavoli)
# shellcheck disable=SC2086
"$cxx" -std=c++20 "$source/examples/year_1998.cpp" $flags -o "$scratch/by-pkg-config"
check_output "$(LD_LIBRARY_PATH=$(PKG_CONFIG_PATH=$pc_dir pkg-config --variable=libdir tavoli) "${emulator[@]}" "$scratch/by-pkg-config")"
echo "find_package and pkg-config builds print the expected year"
