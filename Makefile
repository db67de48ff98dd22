# The two entry commands: `make run` builds and starts the game, `make test` builds and runs
# every test. Both install whatever Debian packages are missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test test-sanitize build setup bench clean fuzz fuzz-smoke tsan soak-kills soak-monkey

# The long reliability runs: KILLS SIGKILLs of the save-heavy play (tests/support/crash_kills.py),
# and MINUTES game minutes of the seeded monkey under the sanitizers (tools/monkey_soak.sh).
# The kills print their seed; SEED=N plays the same kill times again.
KILLS ?= 1000
MINUTES ?= 60

run: build
	./$(BUILD_DIR)/cafe

# The layout check of every C++ file, a few seconds of fuzzing of each fuzz target (built with
# clang in build-fuzz/), then the tests.
test: build
	bash tools/format_check.sh
	BUILD_JOBS=$(JOBS) bash tools/fuzz.sh smoke
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

# Longer runs on demand: FUZZ_SECONDS per target (4 targets at a time), and the stand-in SDKs'
# tests under ThreadSanitizer.
FUZZ_SECONDS ?= 600
fuzz: setup
	BUILD_JOBS=$(JOBS) bash tools/fuzz.sh run $(FUZZ_SECONDS)

fuzz-smoke: setup
	BUILD_JOBS=$(JOBS) bash tools/fuzz.sh smoke

tsan: setup
	BUILD_JOBS=$(JOBS) bash tools/tsan.sh

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, leaks included, built in
# build-sanitize/; the failed tests are listed at the end with the report line that tells why.
test-sanitize: setup
	JOBS=$(JOBS) bash tools/sanitize_test.sh

# The window figures need a display; without one they run under a virtual one of 1920x1080.
bench: build
	@if [ -n "$$DISPLAY" ]; then ./$(BUILD_DIR)/cafe_bench; \
	else xvfb-run -a -s "-screen 0 1920x1080x24" ./$(BUILD_DIR)/cafe_bench; fi

build: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

setup:
	@bash tools/setup.sh

soak-kills: build
	python3 tests/support/crash_kills.py --cafe $(BUILD_DIR)/cafe --recorder $(BUILD_DIR)/libcafe_save_recorder.so \
	    --kills $(KILLS) --jobs $(JOBS) $(if $(SEED),--seed $(SEED)) --keep $(BUILD_DIR)/crash_kills_failed

soak-monkey: setup
	bash tools/monkey_soak.sh --minutes $(MINUTES)

clean:
	rm -rf $(BUILD_DIR) build-fuzz build-tsan build-sanitize
