# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake: `make run` builds and starts the game, `make test` builds and runs
# every test. Both first install the Debian packages they need.

# `make test` builds in $(BUILD) with every test and benchmark; `make run` builds the Release window
# in a folder of its own, so neither leaves a cache that changes what the other builds.
BUILD ?= build
RUN_BUILD ?= $(BUILD)-run
# Installs the Debian packages a target needs; `ENSURE_PACKAGES=true` leaves them to the caller
# (a package build, whose build-dependencies are already there).
ENSURE_PACKAGES ?= scripts/ensure-packages.sh
# What `make test` builds and which tests it runs (the Makefile's own test narrows both).
TEST_TARGETS ?= all
CTEST_ARGS ?=
BUILD_PACKAGES := cmake ninja-build g++ pkg-config
RUN_PACKAGES := $(BUILD_PACKAGES) qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev \
	fonts-dejavu-core
TEST_PACKAGES := $(RUN_PACKAGES) googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format \
	desktop-file-utils appstream groff-base xvfb xauth openbox xdotool x11-utils \
	at-spi2-core python3-pyatspi dbus-daemon orca

# The Debian package: the tools that build and check it, and what its check runs the window with;
# scripts/build-deb.sh installs the build-dependencies from debian/control.
DEB_BUILD ?= $(BUILD)-deb
DEB_PACKAGES := dpkg-dev debhelper lintian fakeroot xvfb xauth openbox xdotool x11-utils

FUZZ_PACKAGES := $(BUILD_PACKAGES) clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60

# The web edition: Debian's Emscripten builds the page; headless Chromium tests it.
# WEB_SIMD=OFF builds the network's evaluation without WebAssembly SIMD, in a folder of its own.
WEB_SIMD ?= ON
WEB_BUILD ?= build-web$(if $(filter OFF,$(WEB_SIMD)),-scalar)
# Games of Master against itself that `make web-bench` times, beside the bench positions, and
# games of match's master-rollout (0: none).
WEB_BENCH_GAMES ?= 12
WEB_BENCH_ROLLOUT_GAMES ?= 4
WEB_PORT ?= 8080
WEB_PACKAGES := cmake ninja-build emscripten node-acorn nodejs
WEB_TEST_PACKAGES := $(WEB_PACKAGES) $(BUILD_PACKAGES) chromium
# npm comes with some builds of Node.js (and Debian's npm package would conflict with them).
WEB_NPM = command -v npm >/dev/null || scripts/ensure-packages.sh npm
# Emscripten's optimiser loads acorn from the folder where Debian's node-acorn puts it.
WEB_NODE_PATH = $$(dirname "$$(dpkg -L node-acorn | grep -m1 '/acorn$$')")
# Parallel compile jobs for the web builds: the machine's cores, at most six.
WEB_JOBS ?= $(shell n=$$(nproc); [ $$n -gt 6 ] && n=6; echo $$n)

.PHONY: run run-configure test deb deb-check sanitize fuzz bench format format-check clean web web-serve web-test web-measure web-reference web-bench

run: run-configure
	cmake --build $(RUN_BUILD) --target vexlo
	$(RUN_BUILD)/app/vexlo

run-configure:
	@$(ENSURE_PACKAGES) $(RUN_PACKAGES)
	cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLO_BUILD_TESTS=OFF \
		-DVEXLO_BUILD_BENCH=OFF

# Every option that decides what is built is given, whatever an older cache in $(BUILD) holds,
# and ctest fails when it finds no test.
test:
	@$(ENSURE_PACKAGES) $(TEST_PACKAGES)
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLO_WERROR=ON \
		-DVEXLO_BUILD_APP=ON -DVEXLO_BUILD_TESTS=ON -DVEXLO_BUILD_BENCH=ON -DVEXLO_SANITIZE=OFF
	cmake --build $(BUILD) --target $(TEST_TARGETS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j 4 \
		$(CTEST_ARGS)
	@$(MAKE) --no-print-directory format-check

# The Debian package, built with no network from a clean copy of the tree into $(DEB_BUILD)/
# (the tests run during the build) and checked by lintian.
deb:
	@$(ENSURE_PACKAGES) $(DEB_PACKAGES)
	scripts/build-deb.sh $(DEB_BUILD)

# The package installed on this machine, its programs run from the installed paths, and removed
# again (as root).
deb-check: deb
	scripts/check-deb.sh $$(ls $(DEB_BUILD)/vexlo_*_$$(dpkg --print-architecture).deb)

# The libraries and tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@$(ENSURE_PACKAGES) $(TEST_PACKAGES)
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEXLO_SANITIZE=ON \
		-DVEXLO_WERROR=ON -DVEXLO_BUILD_APP=ON -DVEXLO_BUILD_TESTS=ON -DVEXLO_BUILD_BENCH=OFF
	cmake --build $(BUILD)-asan
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
		ctest --test-dir $(BUILD)-asan --output-on-failure --no-tests=error -j 4

# Each libFuzzer target for a bounded time, starting from its committed seed corpus.
fuzz:
	@$(ENSURE_PACKAGES) $(FUZZ_PACKAGES)
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVEXLO_FUZZ=ON -DVEXLO_BUILD_APP=OFF -DVEXLO_BUILD_TESTS=OFF -DVEXLO_BUILD_BENCH=OFF
	cmake --build $(BUILD)-fuzz --target position_fuzz bmp_fuzz record_fuzz
	scripts/run-fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

bench:
	@$(ENSURE_PACKAGES) $(TEST_PACKAGES)
	cmake -S . -B $(BUILD)-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLO_BUILD_APP=OFF
	cmake --build $(BUILD)-release --target run-bench

# The static site in $(WEB_BUILD)/site/: the page, the script and module, the handbook, icons.
web:
	@$(ENSURE_PACKAGES) $(WEB_PACKAGES)
	NODE_PATH=$(WEB_NODE_PATH) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja \
		-DCMAKE_BUILD_TYPE=MinSizeRel -DVEXLO_BUILD_APP=OFF -DVEXLO_BUILD_TESTS=OFF \
		-DVEXLO_BUILD_BENCH=ON -DVEXLO_WEB_SIMD=$(WEB_SIMD)
	NODE_PATH=$(WEB_NODE_PATH) cmake --build $(WEB_BUILD) --target site --parallel $(WEB_JOBS)
	@echo "The site is in $(WEB_BUILD)/site/"

web-serve: web
	node web/serve.js $(WEB_BUILD)/site $(WEB_PORT)

# Plays the site in headless Chromium and compares every picture with the native build's.
web-test: web
	@$(ENSURE_PACKAGES) $(WEB_TEST_PACKAGES)
	@$(WEB_NPM)
	@$(MAKE) --no-print-directory web-reference
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node tests/web/browser_test.js $(WEB_BUILD)/site $(BUILD)-web-reference/web/vexlo-web-reference
	node tests/web/network_test.js $(WEB_BUILD)/bench $(BUILD)-web-reference/bench/vexlo-master-bench

# The programs the browser test and web-bench run beside the site: the native reference program
# that replays the page's journal, and vexlo-master-bench built natively and for the browser.
web-reference:
	cmake -S . -B $(BUILD)-web-reference -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DVEXLO_BUILD_APP=OFF -DVEXLO_BUILD_TESTS=OFF -DVEXLO_BUILD_BENCH=ON
	cmake --build $(BUILD)-web-reference --target vexlo-web-reference vexlo-master-bench \
		--parallel $(WEB_JOBS)
	NODE_PATH=$(WEB_NODE_PATH) cmake --build $(WEB_BUILD) --target vexlo-master-bench \
		--parallel $(WEB_JOBS)

# What the Master level costs in headless Chromium beside the desktop (ns per evaluation of the
# network, ms per Master move over the bench positions and $(WEB_BENCH_GAMES) played games, and
# the same for master-rollout), for docs/benchmarks.md; fails when the two builds' values or
# choices differ. Re-run it after any change to the Master level or its network.
web-bench: web
	@$(ENSURE_PACKAGES) $(WEB_TEST_PACKAGES)
	@$(WEB_NPM)
	@$(MAKE) --no-print-directory web-reference
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	nice -n 10 node scripts/browser-bench.js $(WEB_BUILD)/bench \
		$(BUILD)-web-reference/bench/vexlo-master-bench $(WEB_BENCH_GAMES) $(WEB_BENCH_ROLLOUT_GAMES)

# The site's compressed size and the time to its first picture (figures for docs/benchmarks.md).
web-measure: web
	@$(ENSURE_PACKAGES) $(WEB_TEST_PACKAGES)
	@$(WEB_NPM)
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node scripts/measure-web.js $(WEB_BUILD)/site

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	@missing=$$(git ls-files '*.cpp' '*.h' '*.js' '*.sh' '*.cmake' CMakeLists.txt '*/CMakeLists.txt' \
		Makefile .ci/run | xargs grep -L 'SPDX-License-Identifier: GPL-3.0-or-later'); \
		if [ -n "$$missing" ]; then echo "no SPDX licence line in:" $$missing; exit 1; fi
	@echo "format check passed"

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(DEB_BUILD)
