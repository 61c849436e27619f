# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
PRESET ?= default
BUILD_DIR = build/$(PRESET)
ARGS ?=

.PHONY: run test bench build deps configure format clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/mirelund $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# Benchmarks always run on the release build, whatever PRESET says.
bench: deps
	@cmake --preset default >/dev/null
	@cmake --build build/default -j $(JOBS) --target mirelund_bench
	build/default/bench/mirelund_bench $(ARGS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
