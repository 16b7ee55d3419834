# SPDX-License-Identifier: MIT
# `make tsan-test`: only the library and its thread test, built with ThreadSanitizer.
add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -g1)
add_link_options(-fsanitize=thread)
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
add_subdirectory(system)
add_subdirectory(core)
add_subdirectory(almanac)
add_subdirectory(library)
add_subdirectory(tests/library/threads)
