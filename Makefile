# The two set-up commands: `make run` and `make test`. Each first installs the
# Debian packages that are missing (as root), then builds out of tree.

BUILD    ?= build
SAN_BUILD ?= build-asan
PREFIX   ?= $(HOME)/.local
JOBS     ?= $(shell nproc)
PACKAGES := g++ cmake make qt6-base-dev fonts-liberation fonts-dejavu-core libbenchmark-dev qt6-translations-l10n \
            desktop-file-utils appstream xvfb xdotool clang libclang-rt-14-dev gtk-update-icon-cache

.PHONY: all deps build run install test test-sanitizers bench screenshot clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" != 0 ]; then \
	    echo "Missing Debian packages:$$missing"; \
	    echo "Install them as root: apt-get install$$missing"; exit 1; \
	  fi; \
	  echo "Installing:$$missing"; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing \
	    || { echo "Could not install:$$missing"; exit 1; }; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/macierz-odwrotna

# Into PREFIX (default ~/.local): program, icon, menu entry, metainfo.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitizers
	$(MAKE) --no-print-directory fuzz-short

# The same tests, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitizers: deps
	cmake -S . -B $(SAN_BUILD) -DSANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

screenshot: build
	cmake --build $(BUILD) --target screenshot
	# Run from a neutral folder: the window shows its own directory.
	dir=/tmp/macierz-odwrotna && rm -rf $$dir && mkdir $$dir && cp $(BUILD)/screenshot $$dir/ && \
	QT_QPA_PLATFORM=offscreen LC_ALL=pl_PL.UTF-8 $$dir/screenshot $(CURDIR)/docs/screenshot.png; \
	rc=$$?; rm -rf $$dir; exit $$rc

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)

# libFuzzer targets (fuzz/, a clang project of its own), each run for
# FUZZ_SECONDS on a copy of the seed corpus in the build tree, which keeps
# what the runs find. The first failing input is saved in
# $(FUZZ_BUILD)/artifacts/. `make fuzz-short` is the quick pass.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := fuzz_order_text fuzz_element_text fuzz_number_formats fuzz_read_matrix

.PHONY: fuzz fuzz-short

fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++ and libFuzzer: apt-get install clang libclang-rt-14-dev"; exit 1; }
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@# Every target keeps libFuzzer's leak check (no -detect_leaks=0). Qt's
	@# caches do not trip it once the reader's target delivers the events the
	@# editor posts; fontconfig, which does leak under Qt's font lookups, is
	@# suppressed in fuzz_read_matrix.cpp.
	@failed=""; \
	for t in $(FUZZ_TARGETS); do \
	  corpus=$(FUZZ_BUILD)/corpus/$$t; log=$(FUZZ_BUILD)/logs/$$t.log; \
	  mkdir -p $$corpus $(FUZZ_BUILD)/logs $(FUZZ_BUILD)/artifacts; \
	  cp -n fuzz/corpus/$$t/* $$corpus/; \
	  if ./$(FUZZ_BUILD)/$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	       -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t- $$corpus >$$log 2>&1; then \
	    echo "$$t: $$(grep '^Done' $$log)"; \
	  else \
	    echo "$$t FAILED; the end of $$log:"; grep -v '^#\|Uses:\|dictionary' $$log | tail -40; \
	    failed="$$failed $$t"; \
	  fi; \
	done; \
	[ -z "$$failed" ] || { echo "Fuzz targets failed:$$failed"; exit 1; }

fuzz-short:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5
