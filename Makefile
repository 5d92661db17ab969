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

# Under ThreadSanitizer the window tests are left out: the X and GL driver libraries take locks the sanitizer
# cannot see. They run in the plain and address-sanitizer builds.
ifeq ($(SANITIZE),thread)
  CTEST_FILTER = -E "^(DesktopFixture|screenshot_)"
endif

test: build
	cd $(BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) $(CTEST_FILTER)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build build-*
