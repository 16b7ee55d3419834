# Entry points; each installs what it needs first.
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

.PHONY: deps build run run-desktop test sanitize-test tsan-test fuzz bench arm64-test package clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/console/Tavolid

run-desktop: build
	./$(BUILD)/desktop/Tavoliw

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize-test: deps
	cmake -S . -B $(ASAN_BUILD) $(CHECKED_BUILD) -DTAVOLI_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The library's thread test alone, built with ThreadSanitizer.
tsan-test: deps
	cmake -S . -B $(TSAN_BUILD) $(CHECKED_BUILD) -DTAVOLI_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target library_thread_tests
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --output-on-failure -j $(JOBS)

# The fuzzers (clang's libFuzzer with ASan and UBSan), each for a fixed number of runs.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) $(CHECKED_BUILD) -DTAVOLI_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	./fuzz/run-fuzzers.sh $(FUZZ_BUILD)/fuzz

# Cross-built for 64-bit ARM (cmake/aarch64-linux-gnu.cmake), the tests run under qemu-user.
arm64-test:
	./scripts/install-deps.sh --arm64
	cmake -S . -B $(ARM64_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release -DTAVOLI_DESKTOP=$(ARM64_DESKTOP)
	cmake --build $(ARM64_BUILD) -j $(JOBS)
	cd $(ARM64_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/tavoli_bench

# The Debian package tavoli_<version>_<arch>.deb in $(PACKAGE_BUILD), built for /usr (so the
# library goes to Debian's multiarch directory) and checked with lintian.
package: deps
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DTAVOLI_BENCH=OFF
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	rm -f $(PACKAGE_BUILD)/tavoli_*.deb
	cd $(PACKAGE_BUILD) && cpack -G DEB
	./scripts/check-package.sh $(PACKAGE_BUILD)/tavoli_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(TSAN_BUILD) $(PACKAGE_BUILD) $(ARM64_BUILD)
