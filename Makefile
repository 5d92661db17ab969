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

# Sanitizer builds skip what uninstrumented system libraries (the GL driver, fontconfig) report about themselves.
SANITIZER_ENV = TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp" LSAN_OPTIONS="suppressions=$(CURDIR)/tests/lsan.supp"

# Tests that open a window: the X and GL driver libraries are not instrumented. Under ThreadSanitizer they are left
# out (the drivers take locks the sanitizer cannot see); under AddressSanitizer they run without leak checking,
# since the GL driver is unloaded before the leak check and its one-time allocations can no longer be named.
WINDOW_TESTS = "^(DesktopFixture|screenshot_)"

test: build
ifeq ($(SANITIZE),thread)
	cd $(BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -E $(WINDOW_TESTS)
else ifeq ($(SANITIZE),address)
	cd $(BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -E $(WINDOW_TESTS)
	cd $(BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -R $(WINDOW_TESTS)
else
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
endif

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build build-*
