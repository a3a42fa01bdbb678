# The two entry points of the README. Everything else is a helper for them.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2
CMAKE_FLAGS ?=
# Each library's sources are compiled in batches (a unity build): on two cores a clean build takes
# about a third less time. The sanitizer build compiles them one by one, so both ways keep compiling.
UNITY ?= ON

.PHONY: run test build setup configure clean fuzz test-sanitize

setup:
	@bash scripts/setup.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_UNITY_BUILD=$(UNITY) $(CMAKE_FLAGS)

configure: setup $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

test: build
	@bash scripts/test.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)

# Not part of CI's run: libFuzzer targets (clang, build-fuzz/) for FUZZ_SECONDS each.
FUZZ_SECONDS ?= 600
fuzz:
	@bash tests/fuzz/run.sh $(FUZZ_SECONDS)

# Not part of CI's run: the whole suite and the benchmarks' floors under ASan + UBSan, in a folder of
# their own.
SANITIZE_DIR ?= build-sanitize
test-sanitize: setup
	@bash scripts/test-sanitize.sh $(SANITIZE_DIR)
