# The commands the README gives: `make run` and `make test`.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
# The std-only layers' tests under AddressSanitizer and UBSan, and the fuzz runs (clang).
ASAN_DIR := $(BUILD_DIR)/asan
FUZZ_DIR := $(BUILD_DIR)/fuzz
# The Debian package, built in Release for the prefix /usr.
PACKAGE_DIR := $(BUILD_DIR)/package
# The benchmarks, in Release; see bench/compare for the whole-process ratios.
BENCH_DIR := $(BUILD_DIR)/bench

.PHONY: run test deps run-deps configure run-configure compile run-compile sanitizer-test \
	fuzz-test package bench lint format

# Only what running needs: the build and run-time packages, the two programs without the
# tests. `make run FILE=american.gxt` opens that file.
run: run-compile
	$(BUILD_DIR)/lexivane $(FILE)

# ctest runs each UI test function once: headless, or on a virtual X server (label xcb) where
# a real window system decides the result; the end-to-end tests drive the editor under Xvfb.
test: compile
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory sanitizer-test
	@# Each fuzz run holds one core for a fixed time: clang-tidy takes the others meanwhile.
	$(MAKE) --no-print-directory -j2 --output-sync=target fuzz-test lint

# clang-tidy and the format check over the project's own sources; `make format` formats them.
lint: compile
	scripts/lint $(BUILD_DIR) $(JOBS)

format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 -i

deps:
	@scripts/install-deps test

run-deps:
	@scripts/install-deps run

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXIVANE_WERROR=ON \
		-DLEXIVANE_BUILD_TESTS=ON

compile: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run-configure: run-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXIVANE_WERROR=ON \
		-DLEXIVANE_BUILD_TESTS=OFF

run-compile: run-configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target lexivane lexivane-gxt

sanitizer-test: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXIVANE_BUILD_UI=OFF \
		-DLEXIVANE_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

package: deps
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
		-DLEXIVANE_BUILD_TESTS=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB
	@ls $(PACKAGE_DIR)/*.deb

fuzz-test: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DLEXIVANE_BUILD_UI=OFF -DLEXIVANE_BUILD_TESTS=OFF -DLEXIVANE_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	cd $(FUZZ_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DLEXIVANE_BUILD_BENCH=ON -DLEXIVANE_WERROR=ON
	cmake --build $(BENCH_DIR) --target lexivane_benchmarks -j $(JOBS)
	$(BENCH_DIR)/bench/lexivane_core_bench
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/lexivane_editor_bench
