# The two set-up commands of the README: `make run` and `make test`.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps run test check-asan check-asan-core bench build-debug build-release build-asan package install clean

deps:
	@scripts/install-deps

build/debug/build.ninja: | deps
	cmake --preset debug

build/release/build.ninja: | deps
	cmake --preset release

build/asan/build.ninja: | deps
	cmake --preset asan

build-debug: deps build/debug/build.ninja
	cmake --build build/debug -j $(JOBS)

build-release: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

build-asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)

run: build-release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  xvfb-run -a -s "-screen 0 1920x1080x24" build/release/borealith $(ARGS); \
	else \
	  build/release/borealith $(ARGS); \
	fi

test: build-debug
	scripts/run-tests build/debug

# The whole suite under AddressSanitizer (leaks on) and UndefinedBehaviorSanitizer: any report
# fails its test.
check-asan: build-asan
	$(SANITIZER_ENV) scripts/run-tests build/asan

# The asynchronous layers (threads, coroutines, caches, file reading) under the same sanitizers:
# the part of check-asan that CI runs, so the whole run stays well inside its time.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ASAN_CORE_TESTS := tests_platform tests_library tests_imaging

check-asan-core: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS) --target $(ASAN_CORE_TESTS)
	$(SANITIZER_ENV) scripts/run-tests build/asan $(ASAN_CORE_TESTS)

# A Debian package of the release build: build/release/borealith_<version>_<arch>.deb.
package: build-release
	cd build/release && cpack -G DEB

# The release build installed under PREFIX (/usr/local unless given; ~/.local for one user), then
# the desktop told of its entry, icons and RAW types.
PREFIX ?= /usr/local
install: build-release
	cmake --install build/release --prefix "$(PREFIX)"
	-update-mime-database "$(PREFIX)/share/mime"
	-update-desktop-database -q "$(PREFIX)/share/applications"
	-gtk-update-icon-cache -q -t -f "$(PREFIX)/share/icons/hicolor"

bench: build-release
	@echo "build/release/borealith-bench --help"

clean:
	rm -rf build
