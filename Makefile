# Emberhold: `make play` and `make test` on a fresh Debian machine.
JOBS ?= $(shell nproc)
# Looked up when a recipe runs, so that a Ninja installed by `deps` is already used.
GEN = $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

# Two build directories. build/release is the optimised build: the game, the benchmarks and, when
# `make test` asks for them, the tests; `make play` builds only what it runs. build/test is the
# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer.
RELEASE_OPTIONS := -DCMAKE_BUILD_TYPE=Release -DEH_TESTS=ON -DEH_BENCH=ON
TEST_OPTIONS := -DCMAKE_BUILD_TYPE=Debug -DEH_SANITIZE=ON -DEH_TESTS=ON
CTEST := ctest --output-on-failure -j $(JOBS) --timeout 600

.PHONY: play test bench soak deps configure-release release release-tests debug-asan debug-asan-tests \
	check-data format clean

deps:
	@bash scripts/install-deps

# Configures once with the generator found; a directory configured before the release build carried
# the tests (EH_TESTS=OFF) gets the current options.
configure-release: deps
	@if [ ! -f build/release/CMakeCache.txt ]; then \
	  cmake -S . -B build/release $(GEN) $(RELEASE_OPTIONS); \
	elif ! grep -q '^EH_TESTS:BOOL=ON' build/release/CMakeCache.txt; then \
	  cmake -S . -B build/release $(RELEASE_OPTIONS); \
	fi

release: configure-release
	cmake --build build/release -j $(JOBS) --target emberhold eh_bench

debug-asan: deps
	@[ -f build/test/CMakeCache.txt ] || cmake -S . -B build/test $(GEN) $(TEST_OPTIONS)
	cmake --build build/test -j $(JOBS)

play: release
	@bash scripts/play build/release/emberhold

debug-asan-tests: debug-asan
	@echo "== tests: Debug with sanitizers (build/test)"
	cd build/test && $(CTEST)

# The optimised code must pass the same tests; this shares the objects of `make play`.
define run-release-tests
	cmake --build build/release -j $(JOBS)
	@echo "== tests: Release (build/release)"
	cd build/release && $(CTEST)
endef

release-tests: configure-release
	$(run-release-tests)

# Sanitized first (it finds more), then optimised; the output ends with CTest's summary.
test: debug-asan-tests configure-release
	$(run-release-tests)

# Not part of `make test`: the bot plays SOAK_DAYS in-game days with the sanitizer build (scripts/soak).
SOAK_DAYS ?= 100
soak: deps
	@[ -f build/test/CMakeCache.txt ] || cmake -S . -B build/test $(GEN) $(TEST_OPTIONS)
	cmake --build build/test -j $(JOBS) --target emberhold
	bash scripts/soak build/test/emberhold $(SOAK_DAYS)

bench: release
	build/release/bench/eh_bench --benchmark_min_time=0.2

check-data: release
	build/release/emberhold --check-data

format:
	clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp')

clean:
	rm -rf build out
