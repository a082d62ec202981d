# Thin front end over CMake presets. `make demo` and `make test` each do all set-up first.
.PHONY: all deps build demo test asan-test bench soak fuzz fuzz-run format clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

demo: build
	@build/tools/oxcui-host/oxcui-host list
	@build/tools/oxcui-host/oxcui-host render all --out out

test: build
	@ctest --preset default

asan-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

bench: build
	@build/bench/oxcui_bench

# Memory over 1,000 open/close cycles of every editor, then all editors open for 10,000 ticks.
soak: build
	@build/tools/oxcui-soak/oxcui-soak cycles 1000
	@build/tools/oxcui-soak/oxcui-soak together 10000

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

# Every fuzzer for FUZZ_SECONDS each (FUZZ_JOBS side by side); fails on any finding.
FUZZ_SECONDS ?= 20
FUZZ_JOBS ?= 1
fuzz-run: fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) fuzz/run-fuzzers build-fuzz

format:
	@git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	@rm -rf build build-asan build-fuzz out
