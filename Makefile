# The two commands: `make run` opens the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test build setup bench fuzz clean format format-check include-check

setup:
	@scripts/setup

build: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target quellbrook
	@scripts/run-game build/release/app/quellbrook $(ARGS)

test: setup include-check format-check
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@ctest --preset debug
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/run-fuzzers build/fuzz/fuzz

SOURCES = find engine core ui data game meta services app tests bench fuzz -name '*.h' -o -name '*.cpp'

format:
	@$(SOURCES) | xargs clang-format -i

# Fails on the first file that differs from the repository's .clang-format.
format-check: setup
	@$(SOURCES) | xargs clang-format --dry-run --Werror

# Fails when a library includes a header of a library it does not depend on in CMake.
include-check:
	@scripts/check-includes

clean:
	@rm -rf build
