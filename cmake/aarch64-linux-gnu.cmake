# SPDX-License-Identifier: MIT
# Cross-building for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu, against the arm64
# packages installed beside the native ones (multiarch: headers in /usr/include, libraries and
# CMake packages in /usr/lib/aarch64-linux-gnu). scripts/install-deps.sh --arm64 installs them.
# The tests run under qemu-user, which finds the arm64 loader and libraries in their multiarch
# places, so no sysroot prefix is given (with one, forked children hang and glibc's iconv
# modules are missing).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# Libraries and packages of the target only; programs (moc, tmux, ...) of this machine.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# Qt's tools (moc, uic) are the native ones.
set(QT_HOST_PATH /usr)
