# The front door. `make` builds build/vekck; `make demo` shows it at work; `make test` runs every test.
# `make install` puts build/vekck and its manual page under $(DESTDIR)$(PREFIX).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
SOURCES = $(shell git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 2>/dev/null)

.PHONY: all demo test format lint clean

all:
	@tools/require compiler cmake bison
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

.PHONY: install
install: all
	install -d $(DESTDIR)$(PREFIX)/bin $(DESTDIR)$(PREFIX)/share/man/man1
	install -m 755 $(BUILD)/vekck $(DESTDIR)$(PREFIX)/bin/vekck
	install -m 644 docs/vekck.1 $(DESTDIR)$(PREFIX)/share/man/man1/vekck.1

demo: all
	@tools/demo $(BUILD)/vekck examples

test:
	@tools/require compiler cmake bison gtest cram
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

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
