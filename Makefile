# The user's entry. `make demo` runs the gallery, `make test` builds and runs every test; both
# install any missing Debian package first (scripts/setup.sh).

JOBS      ?= $(shell nproc)
BUILD     ?= build
GENERATOR := -G Ninja
CTEST_ARGS ?=
FUZZ_SECONDS ?= 30
BENCH_REPETITIONS ?= 9
BENCH_ARGS ?=

.PHONY: all setup configure build demo test bench bench-gallery sanitize fuzz install pictures clean

all: build

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	bash scripts/demo.sh $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench: setup
	cmake -S . -B $(BUILD)-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DZU_BUILD_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target zu-bench
	@echo "zu-bench: the code measured is built as Release (-O3 -DNDEBUG). The line"
	@echo "  '***WARNING*** Library was built as DEBUG' below is about Debian's packaged Google"
	@echo "  Benchmark library itself (libbenchmark-dev is compiled without NDEBUG): it concerns the"
	@echo "  library's bookkeeping between runs, not the loops it times, which are compiled here."
	$(BUILD)-bench/bin/zu-bench --benchmark_repetitions=$(BENCH_REPETITIONS) \
	  --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
	  $(BENCH_ARGS)

# The gallery left alone in a real window under Xvfb: its processor time and resident memory.
bench-gallery: setup
	cmake -S . -B $(BUILD)-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DZU_BUILD_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target zu-gallery
	bash bench/gallery_idle.sh $(BUILD)-bench/bin/zu-gallery

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang.
sanitize: setup
	cmake -S . -B $(BUILD)-sanitize $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DZU_SANITIZE=ON -DZU_BUILD_BENCH=OFF
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(BUILD)-sanitize --output-on-failure -j $(JOBS) -E '^install\.'

# Each libFuzzer target for a short bounded run, from the seed corpus under fuzz/corpus.
fuzz: setup
	cmake -S . -B $(BUILD)-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DZU_BUILD_FUZZ=ON \
	  -DZU_BUILD_TESTS=OFF -DZU_BUILD_BENCH=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target zu_fuzz_all
	bash scripts/fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# The README's pictures of the gallery, one per page, rendered headless.
pictures: build
	bash scripts/pictures.sh $(BUILD)

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize $(BUILD)-fuzz
