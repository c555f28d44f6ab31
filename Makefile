# Purlo Bathhouse: `make play` builds and starts the game, `make test` builds and
# runs every test (plain and sanitizer builds). Both install missing Debian packages.

DEBIAN_PACKAGES := cmake make g++ clang pkg-config libsdl2-dev libsdl2-image-dev \
	libsdl2-ttf-dev libsdl2-mixer-dev nlohmann-json3-dev libinih-dev \
	libfontconfig-dev libcairo2-dev libx11-dev libgtest-dev libgmock-dev libbenchmark-dev \
	fonts-noto-cjk fonts-noto-core fonts-comfortaa xvfb

# The browser build's tools (`make web`): emscripten, Debian's JavaScript
# parser for its optimiser, fontTools to cut the fonts, oggenc (vorbis-tools)
# and optipng to make the pictures and music smaller to send, dpkg-dev for
# `apt-get source`, and Chromium for the browser tests.
WEB_PACKAGES := emscripten node-acorn python3-fonttools vorbis-tools optipng dpkg-dev chromium

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
WEB_BUILD ?= build-web
WEB_PORT ?= 8642
CMAKE_FLAGS ?=

.PHONY: all deps web-deps web serve-web build play test test-plain test-web test-asan bench fuzz fuzz-smoke contact-sheet format clean

all: build

deps:
	@missing=""; \
	for p in $(DEBIAN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    export DEBIAN_FRONTEND=noninteractive; \
	    apt-get install -y --no-install-recommends $$missing || \
	      { apt-get update && apt-get install -y --no-install-recommends $$missing; }; \
	  else \
	    echo "Missing Debian packages. Run:"; \
	    echo "  sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi

# As deps, for the browser build's tools; also adds the deb-src entries that
# `apt-get source` needs for the libraries' sources.
web-deps: deps
	@missing=""; \
	for p in $(WEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then \
	  need_src=1; \
	fi; \
	if [ -n "$$missing$$need_src" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    export DEBIAN_FRONTEND=noninteractive; \
	    if [ -n "$$need_src" ]; then web/deb_src.sh && apt-get update; fi; \
	    if [ -n "$$missing" ]; then \
	      echo "Installing:$$missing"; \
	      apt-get install -y --no-install-recommends $$missing || \
	        { apt-get update && apt-get install -y --no-install-recommends $$missing; }; \
	    fi; \
	  else \
	    echo "The browser build needs Debian packages and source entries. Run:"; \
	    [ -n "$$need_src" ] && echo "  sudo web/deb_src.sh && sudo apt-get update"; \
	    [ -n "$$missing" ] && echo "  sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The browser build into $(WEB_BUILD)/site: libraries from Debian's sources
# (cached in $(WEB_BUILD)/libs by version), the pictures and sounds of the
# native art tool (packed smaller, cached in $(WEB_BUILD)/art-cache), the fonts
# cut to the game's characters, then the game.
web: web-deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target art
	@prefix=$$(web/libs.sh $(WEB_BUILD)/libs $(JOBS) | tail -n 1) && \
	/usr/bin/python3 web/pack_art.py $(BUILD)/art $(WEB_BUILD)/art $(WEB_BUILD)/art-cache $(JOBS) && \
	/usr/bin/python3 web/subset_fonts.py web/fonts.txt assets/Language.json src $(WEB_BUILD)/fonts && \
	export NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} && \
	emcmake cmake -S . -B $(WEB_BUILD)/game -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=$(abspath $(WEB_BUILD))/site \
	  -DPURLO_WEB_LIBS=$$prefix -DPURLO_WEB_ART=$(abspath $(WEB_BUILD))/art \
	  -DPURLO_WEB_FONTS=$(abspath $(WEB_BUILD))/fonts >/dev/null && \
	cmake --build $(WEB_BUILD)/game -j $(JOBS)
	./$(BUILD)/artgen --icons $(WEB_BUILD)/site/icons
	/usr/bin/python3 web/pwa/offline.py $(WEB_BUILD)/site
	@echo "The page is in $(WEB_BUILD)/site; 'make serve-web' serves it"

serve-web:
	python3 web/serve.py $(WEB_BUILD)/site --port $(WEB_PORT)

play: build
	./$(BUILD)/purlo

test: test-plain test-asan fuzz-smoke test-web

# The browser tests: the page of `make web` played in headless Chromium
# (web/tests/run_web_tests.py), beside headless runs of the native game.
test-web: web build
	python3 web/tests/run_web_tests.py --site $(WEB_BUILD)/site --game $(BUILD)/purlo

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) contact-sheet

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPURLO_SANITIZE=ON -DPURLO_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/purlo_bench

fuzz-smoke: deps
	@if [ -d fuzz ] && ls fuzz/*.cpp >/dev/null 2>&1; then $(MAKE) fuzz FUZZ_SECONDS=10; fi

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPURLO_FUZZ=ON -DPURLO_SANITIZE=ON -DPURLO_BENCH=OFF -DPURLO_ART=OFF \
	  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@for f in $(FUZZ_BUILD)/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  echo "== $$f for $(FUZZ_SECONDS) s"; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$(basename $$f); \
	  "$$f" -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(FUZZ_BUILD)/corpus/$$(basename $$f) fuzz/seeds/$$(basename $$f) || exit 1; \
	done

contact-sheet: build
	cmake --build $(BUILD) --target contact-sheet

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)/game $(WEB_BUILD)/site
