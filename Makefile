# The front door. README.md describes the targets.
SETUP_LANG ?= en-US
FUZZ_LIMIT ?= -seed=1 -runs=5000

MACHINE_DIR := .emulator
BUILD_PACKAGES := cmake ninja-build g++ g++-mingw-w64-x86-64-win32
RUN_PACKAGES := qemu-system-x86 ovmf python3
TEST_PACKAGES := libgtest-dev libgmock-dev zlib1g-dev python3-pyte python3-pyflakes python3-pycodestyle \
                 clang libclang-rt-dev clang-format clang-tidy

# Debian's own, which is the one that sees Debian's Python packages.
PYTHON := /usr/bin/python3 -B
CXX_FILES = $(shell find core emulator forms platform platform_info tests -name '*.cpp' -o -name '*.h')

# $(call build,FLAVOR,TARGETS)
build = { test -f build/$1/build.ninja || cmake --preset $1 >/dev/null; } && cmake --build build/$1 $(if $2,-t $2)

.PHONY: driver run clear-settings test host-tests vm-tests fuzz lint format bench clean generated run-tools test-tools
.NOTPARALLEL:

driver: generated
	@$(call build,firmware)

run: run-tools driver
	@$(call build,firmware,Board)
	@$(PYTHON) -m emulator.run $(MACHINE_DIR) $(SETUP_LANG)

clear-settings:
	rm -rf $(MACHINE_DIR)

test: host-tests vm-tests fuzz lint

host-tests: test-tools generated
	@$(call build,tests)
	ctest --test-dir build/tests --output-on-failure --no-tests=error -j $$(nproc)

vm-tests: test-tools driver
	@$(call build,firmware,Board Inspector Benchmark)
	$(PYTHON) -m unittest -v tests.vm.test_image tests.vm.test_browser

fuzz: test-tools generated
	@$(call build,fuzz)
	build/fuzz/fuzz_driver $(FUZZ_LIMIT) -max_len=4096 -len_control=0 -timeout=10 -verbosity=0 -print_funcs=0 \
	    -print_final_stats=1 -artifact_prefix=build/fuzz/

lint: test-tools
	@echo "Checking format, layering and lint"
	@clang-format --dry-run --Werror $(CXX_FILES)
	@! LC_ALL=C.UTF-8 grep -nE '.{121}' $(CXX_FILES) || { echo "error: lines over 120 columns"; false; }
	@scripts/check-layering
	@$(PYTHON) -m pyflakes emulator tests
	@$(PYTHON) -m pycodestyle --max-line-length=120 emulator tests
	@printf '%s\n' $(filter %.cpp,$(filter-out tests/host/%,$(CXX_FILES))) | \
	    xargs -P $$(nproc) -I{} clang-tidy --quiet {} -- -std=c++20 -I. -fno-caret-diagnostics

format: test-tools
	@clang-format -i $(CXX_FILES)

bench: run-tools driver
	@$(call build,firmware,Benchmark)
	@$(PYTHON) -m tests.bench.report

clean:
	rm -rf build

generated:
	@scripts/require-packages $(BUILD_PACKAGES)
	@$(call build,encoder)

run-tools:
	@scripts/require-packages $(BUILD_PACKAGES) $(RUN_PACKAGES)

test-tools:
	@scripts/require-packages $(BUILD_PACKAGES) $(RUN_PACKAGES) $(TEST_PACKAGES)
