# Thin front over the CMake presets. `make run` and `make test` set everything up.
JOBS ?= $(shell nproc)
DEPS_STAMP := build/.deps-installed

.PHONY: all deps build run test play gallery bench fuzz format format-check clean

all: build

$(DEPS_STAMP): deps/debian-packages.txt deps/install.sh
	@bash deps/install.sh
	@mkdir -p build && touch $@

deps: $(DEPS_STAMP)

build/release/build.ninja: | $(DEPS_STAMP)
	cmake --preset release

build/sanitize/build.ninja: | $(DEPS_STAMP)
	cmake --preset sanitize

build: $(DEPS_STAMP) build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	@ln -sf build/release/compile_commands.json compile_commands.json

# Only the game itself, so that a first run does not wait for the tests and tools to compile.
run: $(DEPS_STAMP) build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target tumblebox
	./build/release/tumblebox $(ARGS)

test: $(DEPS_STAMP) build/sanitize/build.ninja
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The whole-game scripts of tests/play/, or one: make play SCRIPT=tests/play/start.play
play: build
	$(if $(SCRIPT),./build/release/tumblebox-drive $(SCRIPT),ctest --test-dir build/release -R '^play\.' --output-on-failure)

# A contact sheet per tab of the item bar, every item beside a human: build/gallery/<tab>.png
gallery: build
	@mkdir -p build/gallery
	./build/release/tumblebox-drive --size 2400x1080 tools/gallery.play

# The readers' fuzz targets (clang, libFuzzer, the sanitizers), each run FUZZ_SECONDS: make fuzz FUZZ_SECONDS=60
FUZZ_SECONDS ?= 25
fuzz: $(DEPS_STAMP)
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	sh tests/fuzz/run.sh $(FUZZ_SECONDS)

bench: build
	./build/release/bench/tumblebox-bench $(ARGS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

format-check:
	git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build compile_commands.json
