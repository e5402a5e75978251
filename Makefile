# Thin wrapper over CMake: `make run` builds and starts the game, `make test` builds and runs
# every test. Both first install the Debian packages they need.

BUILD ?= build
BUILD_PACKAGES := cmake ninja-build g++ pkg-config
RUN_PACKAGES := $(BUILD_PACKAGES) qt6-base-dev libgl-dev fonts-dejavu-core
TEST_PACKAGES := $(RUN_PACKAGES) googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format \
	desktop-file-utils appstream xvfb xauth openbox xdotool x11-utils

FUZZ_PACKAGES := $(BUILD_PACKAGES) clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60

.PHONY: run test sanitize fuzz bench format format-check clean

run:
	@scripts/ensure-packages.sh $(RUN_PACKAGES)
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLO_BUILD_TESTS=OFF -DVEXLO_BUILD_BENCH=OFF
	cmake --build $(BUILD) --target vexlo
	$(BUILD)/app/vexlo

test:
	@scripts/ensure-packages.sh $(TEST_PACKAGES)
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLO_WERROR=ON
	cmake --build $(BUILD)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j 4
	@$(MAKE) --no-print-directory format-check

# The libraries and tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@scripts/ensure-packages.sh $(TEST_PACKAGES)
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEXLO_SANITIZE=ON \
		-DVEXLO_WERROR=ON -DVEXLO_BUILD_BENCH=OFF
	cmake --build $(BUILD)-asan
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
		ctest --test-dir $(BUILD)-asan --output-on-failure -j 4

# Each libFuzzer target for a bounded time, starting from its committed seed corpus.
fuzz:
	@scripts/ensure-packages.sh $(FUZZ_PACKAGES)
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVEXLO_FUZZ=ON -DVEXLO_BUILD_APP=OFF -DVEXLO_BUILD_TESTS=OFF -DVEXLO_BUILD_BENCH=OFF
	cmake --build $(BUILD)-fuzz --target position_fuzz bmp_fuzz
	scripts/run-fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

bench:
	@scripts/ensure-packages.sh $(TEST_PACKAGES)
	cmake -S . -B $(BUILD)-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLO_BUILD_APP=OFF
	cmake --build $(BUILD)-release --target run-bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	@echo "format check passed"

clean:
	rm -rf $(BUILD)
