# SPDX-License-Identifier: MIT
# Entry points; each installs what it needs first (scripts/install-deps.sh, by groups). A plain
# `make` builds the programs.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
TSAN_BUILD ?= build-tsan
PACKAGE_BUILD ?= build-package
ARM64_BUILD ?= build-arm64
# Tavoliw joins the arm64 build when Qt 6 for arm64 is installed.
ARM64_DESKTOP ?= $(if $(wildcard /usr/lib/aarch64-linux-gnu/cmake/Qt6/Qt6Config.cmake),ON,OFF)
JOBS ?= $(shell nproc)

# The checked builds carry line tables only (-g1): all the sanitizers' stack traces need, and a
# third less compile time than full debug information.
CHECKED_BUILD = -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"

.PHONY: build deps deps-run deps-test deps-fuzz deps-package run run-desktop test sanitize-test tsan-test fuzz bench \
        arm64-test package clean

# The programs, the library and the manual pages, without the tests and benchmarks.
build: deps-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTAVOLI_TESTS=OFF -DTAVOLI_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS)

# Every package of every target but arm64-test.
deps:
	./scripts/install-deps.sh
deps-run:
	./scripts/install-deps.sh run
deps-test:
	./scripts/install-deps.sh run test
deps-fuzz:
	./scripts/install-deps.sh run fuzz
deps-package:
	./scripts/install-deps.sh run package

run: build
	./$(BUILD)/console/Tavolid

run-desktop: build
	./$(BUILD)/desktop/Tavoliw

# The same build directory with the tests and benchmarks.
test: deps-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTAVOLI_TESTS=ON -DTAVOLI_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize-test: deps-test
	cmake -S . -B $(ASAN_BUILD) $(CHECKED_BUILD) -DTAVOLI_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The library's thread test alone, built with ThreadSanitizer.
tsan-test: deps-test
	cmake -S . -B $(TSAN_BUILD) $(CHECKED_BUILD) -DTAVOLI_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target library_thread_tests
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --output-on-failure -j $(JOBS)

# The fuzzers (clang's libFuzzer with ASan and UBSan), each for a fixed number of runs.
fuzz: deps-fuzz
	cmake -S . -B $(FUZZ_BUILD) $(CHECKED_BUILD) -DTAVOLI_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	./fuzz/run-fuzzers.sh $(FUZZ_BUILD)/fuzz

# Cross-built for 64-bit ARM (cmake/aarch64-linux-gnu.cmake), the tests run under qemu-user.
arm64-test:
	./scripts/install-deps.sh run test arm64
	cmake -S . -B $(ARM64_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release -DTAVOLI_DESKTOP=$(ARM64_DESKTOP)
	cmake --build $(ARM64_BUILD) -j $(JOBS)
	cd $(ARM64_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTAVOLI_TESTS=ON -DTAVOLI_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target tavoli_bench
	./$(BUILD)/bench/tavoli_bench

# The Debian packages (debian/) by dpkg-buildpackage on a copy of the source tree in
# $(PACKAGE_BUILD)/tavoli, so that this tree stays clean: the .deb files land in $(PACKAGE_BUILD),
# checked by lintian and for their contents. The tests are those of `make test`, left out here.
package: deps-package
	rm -rf $(PACKAGE_BUILD)
	mkdir -p $(PACKAGE_BUILD)/tavoli
	tar -c --exclude-vcs --exclude='./build*' --exclude='./$(PACKAGE_BUILD)' . | tar -x -C $(PACKAGE_BUILD)/tavoli
	cd $(PACKAGE_BUILD)/tavoli && DEB_BUILD_OPTIONS="nocheck parallel=$(JOBS)" dpkg-buildpackage -us -uc -b -Pnocheck
	./scripts/check-package.sh $(PACKAGE_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(TSAN_BUILD) $(PACKAGE_BUILD) $(ARM64_BUILD)
