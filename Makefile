# The two set-up commands of the README: `make run` and `make test`.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps run test bench build-debug build-release clean

deps:
	@scripts/install-deps

build/debug/build.ninja: | deps
	cmake --preset debug

build/release/build.ninja: | deps
	cmake --preset release

build-debug: deps build/debug/build.ninja
	cmake --build build/debug -j $(JOBS)

build-release: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

run: build-release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  xvfb-run -a -s "-screen 0 1920x1080x24" build/release/borealith $(ARGS); \
	else \
	  build/release/borealith $(ARGS); \
	fi

test: build-debug
	scripts/run-tests build/debug

bench: build-release
	@echo "build/release/borealith-bench --help"

clean:
	rm -rf build
