# storypick: `make play` sets up and plays in the console, `make test` sets up and runs every test
# in a normal and a sanitizer build, then the fuzz targets for a fixed number of runs; `make fuzz`
# fuzzes longer, `make bench` runs the benchmarks.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup build play test test-normal test-asan test-tsan test-fuzz fuzz-build fuzz bench clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

play: build
	./build/storypick --data data

test: test-normal test-asan test-tsan test-fuzz

test-normal: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS)

test-asan: setup
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSTORYPICK_SANITIZE=address,undefined $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# ThreadSanitizer for the code that crosses threads: the main-thread queue and what posts to it.
test-tsan: setup
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DSTORYPICK_SANITIZE=thread $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(JOBS) --target storypick_tests
	TSAN_OPTIONS=halt_on_error=1 ./build-tsan/storypick_tests --gtest_filter='*Thread*'

# libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) in their own build.
fuzz-build: setup
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTORYPICK_FUZZ=ON -DSTORYPICK_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS) --target fuzz_data_file fuzz_script_parse fuzz_script_run fuzz_settings_document fuzz_picture_decode fuzz_remote_config

test-fuzz: fuzz-build
	bash scripts/fuzz.sh test

# FUZZ_SECONDS per target (default 600), side by side; the corpus grows in build-fuzz/corpus/.
fuzz: fuzz-build
	bash scripts/fuzz.sh long

bench: setup
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSTORYPICK_BENCH=ON -DSTORYPICK_TESTS=OFF
	cmake --build build-bench -j $(JOBS) --target storypick_bench
	./build-bench/storypick_bench

clean:
	rm -rf build build-asan build-tsan build-bench build-fuzz
