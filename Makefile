# The two commands: `make run` and `make test`. Everything installs and configures itself.
BUILD    ?= build
TYPE     ?= Release
SANITIZE ?=
JOBS     ?= $(shell nproc)
ARGS     ?=

ifneq ($(SANITIZE),)
  BUILD := build-$(SANITIZE)
  TYPE  := RelWithDebInfo
endif

.PHONY: setup configure build run test bench clean

setup:
	@bash scripts/install-deps.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DSANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/meadowstep $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build build-*
