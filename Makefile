# The two entry commands: `make run` builds and starts the game, `make test` builds and runs
# every test. Both install whatever Debian packages are missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench clean

run: build
	./$(BUILD_DIR)/cafe

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	./$(BUILD_DIR)/cafe_bench

build: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

setup:
	@bash tools/setup.sh

clean:
	rm -rf $(BUILD_DIR)
