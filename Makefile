# The two set-up commands: `make run` and `make test`. Each first installs the
# Debian packages that it needs and are missing (as root), then builds out of
# tree: `make run` only the program, `make test` everything.

BUILD    ?= build
SAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PREFIX   ?= $(HOME)/.local
JOBS     ?= $(shell nproc)
# New build trees use Ninja, which compiles a library while the ones that it
# links are still being built; a tree keeps the generator it was made with.
export CMAKE_GENERATOR ?= Ninja

# What building and running the program needs: compiler, CMake, Ninja, Qt,
# the stand-in fonts, Qt's Polish texts, and FLINT (with GMP and MPFR) for
# the exact view's helper.
RUN_PACKAGES   := g++ cmake make ninja-build qt6-base-dev fonts-liberation fonts-dejavu-core qt6-translations-l10n \
                  libflint-dev
# The start-up pairs (bench/startup/) run under Xvfb, timed through python3-xlib.
BENCH_PACKAGES := $(RUN_PACKAGES) libbenchmark-dev xvfb python3-xlib
FUZZ_PACKAGES  := $(RUN_PACKAGES) clang libclang-rt-14-dev
# The tests build the benchmarks too, run the short fuzz pass, and check the
# installed program on an X server and with the desktop's validators;
# pdflatex compiles the views' LaTeX, and the worksheets in the Latin Modern
# fonts (lmodern) that their preamble takes when it finds them.
TEST_PACKAGES  := $(BENCH_PACKAGES) clang libclang-rt-14-dev desktop-file-utils appstream xdotool clang-format \
                  texlive-latex-base lmodern

# `make screenshot` also makes the worksheet's PDF and renders its pages.
SCREENSHOT_PACKAGES := $(RUN_PACKAGES) texlive-latex-base lmodern poppler-utils

.PHONY: all deps deps-run deps-bench deps-fuzz deps-test deps-screenshot program build run install uninstall test \
        test-sanitizers format check-format bench screenshot clean fuzz fuzz-short

all: build

# Installs those of the packages that are missing, and then configures again
# every build tree that exists, so that it finds them.
INSTALL_MISSING = sh tools/install_missing.sh "$(BUILD)" "$(SAN_BUILD)" "$(FUZZ_BUILD)"

deps-run:
	@$(INSTALL_MISSING) $(RUN_PACKAGES)
deps-bench:
	@$(INSTALL_MISSING) $(BENCH_PACKAGES)
deps-fuzz:
	@$(INSTALL_MISSING) $(FUZZ_PACKAGES)
deps-test:
	@$(INSTALL_MISSING) $(TEST_PACKAGES)
deps: deps-test

$(BUILD)/CMakeCache.txt: | deps-run
	cmake -S . -B $(BUILD)

# Only the program, its exact helper and the libraries that they link.
program: deps-run $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target macierz-odwrotna

# Everything: the program, the tests and the benchmarks.
build: deps-test $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: program
	./$(BUILD)/macierz-odwrotna

# Into PREFIX (default ~/.local): program, icon, menu entry, metainfo.
install: program
	cmake --install "$(BUILD)" --prefix "$(PREFIX)"

# Removes the files that `make install` put into PREFIX, by the record that
# the install left in the build tree; directories stay. Builds nothing.
uninstall:
	cmake -D "BUILD_DIR=$(BUILD)" -D "PREFIX=$(PREFIX)" -P resources/uninstall.cmake

# The layout of the sources, then every test: in build/ (where each library
# is also linked alone), under the sanitizers, and the short fuzz pass.
test: check-format build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitizers
	$(MAKE) --no-print-directory fuzz-short

# The C++ sources as .clang-format lays them out: `make format` formats them,
# and `make test` fails on a file that it would change.
SOURCES = $(shell git ls-files '*.cpp' '*.h')
format:
	clang-format -i $(SOURCES)
check-format: deps-test
	@clang-format --dry-run --Werror $(SOURCES) && echo "Every C++ source is laid out as .clang-format says."
	@# Qt's internal object names ("qt_msgbox_label") change without notice.
	@if git grep -n -E '"qt_[a-z_]+"' -- '*.cpp' '*.h'; then \
	  echo "A source finds a widget by an internal object name of Qt's."; exit 1; fi

# The same tests, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitizers: deps-test
	cmake -S . -B $(SAN_BUILD) -DSANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_suppressions.txt \
	  ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

BENCHMARKS := bench_invert_matrix bench_compute_command bench_exact_view bench_steps_view bench_exercise_matrix

# Named one by one: a tree that found no benchmark library fails loudly here.
bench: deps-bench $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target $(BENCHMARKS) macierz-odwrotna
	for b in $(BENCHMARKS); do ./$(BUILD)/bench/$$b || exit 1; done
	cmake -S bench/startup -B $(BUILD)/bench-startup >/dev/null
	cmake --build $(BUILD)/bench-startup
	/usr/bin/python3 bench/startup/startup.py $(BUILD)/macierz-odwrotna $(BUILD)/bench-startup/bare_window -n 21

deps-screenshot:
	@$(INSTALL_MISSING) $(SCREENSHOT_PACKAGES)

screenshot: deps-screenshot $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target screenshot macierz-odwrotna-exact
	# Run from a neutral folder of its own, with the exact helper beside it:
	# the window shows its directory.
	# The worksheet's pages are the PDF that its dialog makes, rendered by
	# pdftoppm: the first page, the questions, and the second, where the
	# answer key begins.
	dir=$$(mktemp -d "$${TMPDIR:-/tmp}/macierz-odwrotna.XXXXXX") && \
	  cp $(BUILD)/screenshot $(BUILD)/macierz-odwrotna-exact "$$dir"/ && \
	  (cd "$$dir" && QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/screens/large.json LC_ALL=pl_PL.UTF-8 \
	    ./screenshot $(CURDIR)/docs/screenshot.png \
	    $(CURDIR)/docs/exact-view.png $(CURDIR)/docs/steps-view.png \
	    $(CURDIR)/docs/worksheet-dialog.png arkusz.tex) && \
	  pdftoppm -png -r 70 -f 1 -l 1 -singlefile "$$dir"/arkusz.pdf $(CURDIR)/docs/worksheet-questions && \
	  pdftoppm -png -r 70 -f 2 -l 2 -singlefile "$$dir"/arkusz.pdf $(CURDIR)/docs/worksheet-answers; \
	  rc=$$?; rm -rf "$$dir"; exit $$rc

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)

# libFuzzer targets (fuzz/, a clang project of its own), each run for
# FUZZ_SECONDS on a copy of the seed corpus in the build tree, which keeps
# what the runs find (tools/run_fuzzers.sh). The first failing input is saved
# in $(FUZZ_BUILD)/artifacts/. `make fuzz-short` is the quick pass.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := fuzz_order_text fuzz_element_text fuzz_number_formats fuzz_read_matrix fuzz_exact_answer \
                fuzz_row_operation

fuzz: deps-fuzz
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@sh tools/run_fuzzers.sh "$(FUZZ_BUILD)" $(FUZZ_SECONDS) $(FUZZ_TARGETS)

fuzz-short:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5
