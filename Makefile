# Emberhold: `make play` and `make test` on a fresh Debian machine.
JOBS ?= $(shell nproc)
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: play test bench deps release debug-asan check-data format clean

deps:
	@bash scripts/install-deps

build/release/build.ninja build/release/Makefile:
	cmake -S . -B build/release $(GEN) -DCMAKE_BUILD_TYPE=Release -DEH_TESTS=OFF -DEH_BENCH=ON

release: deps
	@[ -f build/release/CMakeCache.txt ] || cmake -S . -B build/release $(GEN) -DCMAKE_BUILD_TYPE=Release -DEH_TESTS=OFF -DEH_BENCH=ON
	cmake --build build/release -j $(JOBS)

debug-asan: deps
	@[ -f build/test/CMakeCache.txt ] || cmake -S . -B build/test $(GEN) -DCMAKE_BUILD_TYPE=Debug -DEH_SANITIZE=ON -DEH_TESTS=ON
	cmake --build build/test -j $(JOBS)

play: release
	@bash scripts/play build/release/emberhold

test: debug-asan
	cd build/test && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: release
	build/release/bench/eh_bench --benchmark_min_time=0.2

check-data: release
	build/release/emberhold --check-data

format:
	clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp')

clean:
	rm -rf build out
