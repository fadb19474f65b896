# The commands the README gives: `make run` and `make test`.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test deps configure compile

run: compile
	cd data && ../$(BUILD_DIR)/lexivane

test: compile
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXIVANE_WERROR=ON

compile: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
