# Thin wrapper over CMake: `make run` builds and starts the game, `make test` builds and runs
# every test. Both first install the Debian packages they need.

BUILD ?= build
BUILD_PACKAGES := cmake ninja-build g++ pkg-config
RUN_PACKAGES := $(BUILD_PACKAGES) qt6-base-dev libgl-dev fonts-dejavu-core
TEST_PACKAGES := $(RUN_PACKAGES) googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format \
	desktop-file-utils appstream

.PHONY: run test build configure format format-check clean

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

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	@echo "format check passed"

clean:
	rm -rf $(BUILD)
