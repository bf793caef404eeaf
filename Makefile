# The two set-up commands: `make run` and `make test`. Each first installs the
# Debian packages that are missing (as root), then builds out of tree.

BUILD    ?= build
SAN_BUILD ?= build-asan
JOBS     ?= $(shell nproc)
PACKAGES := g++ cmake make qt6-base-dev fonts-liberation fonts-dejavu-core libbenchmark-dev qt6-translations-l10n

.PHONY: all deps build run test test-sanitizers bench screenshot clean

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

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitizers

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
	rm -rf $(BUILD) $(SAN_BUILD)
