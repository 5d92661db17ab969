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

.PHONY: setup configure build run test bench fuzz soak clean install package web web-serve web-test

setup:
	@bash scripts/install-deps.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DSANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/meadowstep $(ARGS)

# Installs under PREFIX (default /usr/local; DESTDIR is honoured) and builds the Debian package in $(BUILD)/.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

# Sanitizer builds skip what uninstrumented system libraries (the GL driver, fontconfig) report about themselves.
SANITIZER_ENV = TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp" LSAN_OPTIONS="suppressions=$(CURDIR)/tests/lsan.supp"

# Tests that open a window: the X and GL driver libraries are not instrumented. Under ThreadSanitizer they are left
# out (the drivers take locks the sanitizer cannot see); under AddressSanitizer they run without leak checking,
# since the GL driver is unloaded before the leak check and its one-time allocations can no longer be named.
WINDOW_TESTS = "^(DesktopFixture|SingleSampleDesktop|screenshot_|Links.TheWindow)"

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
	@bash bench/figures.sh $(BUILD)

# libFuzzer harnesses under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang in build-fuzz/.
# Each runs FUZZ_TIME seconds (FUZZ_JOBS at once) on a working corpus seeded from fuzz/corpus/<harness>;
# a crash is written to build-fuzz/crash-<harness>-*, to be added to fuzz/corpus/<harness> once fixed.
FUZZERS   = level progress solution creatures texts preferences command_line
FUZZ_TIME ?= 60
FUZZ_JOBS ?= 4
fuzz:
	@bash scripts/install-deps.sh fuzz
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=address \
	  -DMEADOW_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined" >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZERS))
	@printf '%s\n' $(FUZZERS) | xargs -P $(FUZZ_JOBS) -I{} sh -c 'mkdir -p build-fuzz/corpus/{} && \
	  ASAN_OPTIONS=detect_leaks=0 ./build-fuzz/bin/fuzz_{} build-fuzz/corpus/{} fuzz/corpus/{} \
	    -max_total_time=$(FUZZ_TIME) -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/crash-{}- > build-fuzz/fuzz_{}.log 2>&1; \
	  echo "fuzz_{}: exit $$?, $$(grep -E "^stat::number_of_executed_units" build-fuzz/fuzz_{}.log | tr -d " "), \
	    $$(grep -oE "cov: [0-9]+ ft: [0-9]+" build-fuzz/fuzz_{}.log | tail -1)"'

# Kills the real game at random moments while it plays every level into one data folder, and checks after each
# kill that the saved progress reads, never goes backwards, and that the game still starts.
SOAK_KILLS ?= 1000
soak: build
	@bash tests/soak/kill-test.sh ./$(BUILD)/bin/meadowstep $(SOAK_KILLS) $(JOBS)

clean:
	rm -rf build build-*

# The browser build in build-web/: index.html with its script, WebAssembly and data package, plus fonts/ and
# pages/ beside them (the CMake tree is build-web/obj). The libraries it links are built once from Debian's
# source packages into a cache outside the tree (scripts/build-web-deps.sh).
WEB      ?= build-web
WEB_PORT ?= 8722
web:
	@bash scripts/install-deps.sh web
	@export NODE_PATH="/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}" && \
	  prefix="$$(JOBS=$(JOBS) bash scripts/build-web-deps.sh | tail -1)" && \
	  emcmake cmake -S . -B $(WEB)/obj -DCMAKE_BUILD_TYPE=Release -DMEADOW_WEB_PREFIX="$$prefix" \
	    -DMEADOW_WEB_SITE="$(CURDIR)/$(WEB)" >/dev/null && \
	  cmake --build $(WEB)/obj -j $(JOBS)

web-serve: web
	@echo "Meadowstep on http://127.0.0.1:$(WEB_PORT)/"
	cd $(WEB) && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

# Plays the page in the system's chromium, headless, through puppeteer-core from the npm registry.
web-test: web
	@bash scripts/install-deps.sh web-test
	@mkdir -p $(WEB)/node && cp web/test/package.json web/test/package-lock.json $(WEB)/node/ && \
	  { cmp -s web/test/package-lock.json $(WEB)/node/node_modules/.package-lock.json.src 2>/dev/null || \
	    { (cd $(WEB)/node && npm ci --no-audit --no-fund --loglevel=error) && \
	      cp web/test/package-lock.json $(WEB)/node/node_modules/.package-lock.json.src; }; }
	@NODE_PATH=$(CURDIR)/$(WEB)/node/node_modules node web/test/web-test.mjs $(WEB)

