# The front door. `make` builds build/vekck; `make demo` shows it at work; `make test` runs every test.
# `make install` puts a stripped build/vekck and its manual page under $(DESTDIR)$(PREFIX).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
SOURCES = $(shell git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 2>/dev/null)

.PHONY: all demo test fuzz fuzz-coverage bench format lint clean

all:
	@tools/require compiler cmake bison
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# A build folder that is already set up is used as it is; CMake sets it up again itself when a CMakeLists.txt changes.
$(BUILD)/CMakeCache.txt:
	@tools/require compiler cmake bison
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF $(CMAKE_FLAGS) >/dev/null

.PHONY: install
install: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target vekck
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD) --strip --prefix '$(PREFIX)'

demo: all
	@tools/demo $(BUILD)/vekck examples

test:
	@tools/require compiler cmake bison gtest cram
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# Fuzzes every job on FUZZ_WORKERS cores for FUZZ_SECONDS, by token mutations of the seeds and by specifications that
# the grammar derives, and holds each run to a time and memory linear in its input and output, and its output to the
# square of its input; what it finds is left in $(BUILD)-fuzz/findings.
# The fuzzer works in a folder of its own, so it is given whole paths.
FUZZ_SECONDS ?= 1200
FUZZ_WORKERS ?= $(JOBS)
FUZZ = $(abspath $(BUILD)-fuzz)
FUZZ_FLAGS = -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 -rss_limit_mb=4096 -max_len=65536
fuzz:
	@tools/require cmake bison clang
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEKCK_FUZZ=ON \
	  -DBUILD_TESTING=OFF $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target vekck_fuzz write_seeds minimise
	$(FUZZ)/tests/fuzz/write_seeds . $(FUZZ)/seeds
	mkdir -p $(FUZZ)/corpus $(FUZZ)/findings
	$(FUZZ)/tests/fuzz/vekck_fuzz -fork=$(FUZZ_WORKERS) $(FUZZ_FLAGS) -max_total_time=$(FUZZ_SECONDS) \
	  -artifact_prefix=$(FUZZ)/findings/ $(FUZZ)/corpus $(FUZZ)/seeds

# The coverage of src/ (regions, functions, lines, branches) by the seeds and the corpus that `make fuzz` left, each
# input run once by a fuzzer built with clang's source-based coverage.
COVERAGE = $(abspath $(BUILD)-coverage)
fuzz-coverage:
	@tools/require cmake bison clang llvm-cov
	cmake -S . -B $(BUILD)-coverage -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEKCK_FUZZ=ON \
	  -DBUILD_TESTING=OFF "-DCMAKE_CXX_FLAGS=-fprofile-instr-generate -fcoverage-mapping" >/dev/null
	cmake --build $(BUILD)-coverage -j $(JOBS) --target vekck_fuzz write_seeds
	rm -rf $(COVERAGE)/profiles && mkdir -p $(COVERAGE)/profiles $(FUZZ)/corpus
	LLVM_PROFILE_FILE=$(COVERAGE)/profiles/seeds.profraw $(COVERAGE)/tests/fuzz/write_seeds . $(COVERAGE)/seeds
	LLVM_PROFILE_FILE=$(COVERAGE)/profiles/run.profraw $(COVERAGE)/tests/fuzz/vekck_fuzz -runs=0 $(FUZZ_FLAGS) \
	  $(COVERAGE)/seeds $(FUZZ)/corpus >$(COVERAGE)/profiles/run.log 2>&1
	llvm-profdata-19 merge -sparse $(COVERAGE)/profiles/run.profraw -o $(COVERAGE)/fuzz.profdata
	llvm-cov-19 report $(COVERAGE)/tests/fuzz/vekck_fuzz -instr-profile=$(COVERAGE)/fuzz.profdata $(CURDIR)/src | sed -n '1p;$$p'

# Times the release build on generated specifications: a benchmark, not a test.
bench: all
	@tools/require gzip time
	bench/run.py $(BUILD)/vekck

format:
	@tools/require clang-format
	@clang-format-19 -i $(SOURCES)

lint:
	@tools/require compiler cmake bison gtest cram clang-tidy clang-format
	cmake -S . -B $(BUILD)-lint -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON >/dev/null
	@clang-format-19 --dry-run --Werror $(SOURCES)
	run-clang-tidy-19 -p $(BUILD)-lint -quiet -j $(JOBS) '$(CURDIR)/(src|tests)/.*\.cpp$$' >$(BUILD)-lint/tidy.log 2>&1 \
	  || { grep -E 'warning:|error:' -A3 $(BUILD)-lint/tidy.log; exit 1; }

clean:
	rm -rf $(BUILD) $(BUILD)-*
