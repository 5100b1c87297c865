# The two commands a newcomer needs: `make demo` and `make test`.
# Each one installs what is missing, configures, builds and runs.

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
XVFB        = xvfb-run -a -s "-screen 0 1920x1080x24"
GALLERY    ?= out/gallery

.PHONY: all setup configure build test test-asan fuzz demo bench clean

all: build

setup:
	@bash scripts/setup

$(BUILD_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: setup $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && $(XVFB) ctest --output-on-failure -LE bench

# The whole suite again, built with AddressSanitizer and UndefinedBehavior-
# Sanitizer in a directory of its own: any report fails the test it comes
# from. Leak reports from inside system libraries are suppressed in
# .ci/lsan.supp; ours are not. Instrumented tests run several times slower
# (the demo window's suite takes seven to eight minutes), hence the longer
# timeout per test (ASAN_TIMEOUT seconds).
ASAN_DIR       ?= build-asan
ASAN_FLAGS      = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
ASAN_TIMEOUT   ?= 1200
# Leak reports carry full stacks (fast_unwind_on_malloc=0): Qt and Mesa are
# built without frame pointers, and a stack that stops at their first frame
# is neither readable nor suppressible. The full unwinder deadlocks against
# the LLVM JIT of Mesa's llvmpipe, hence softpipe without LLVM: the same
# pictures, drawn without a JIT (our tests compare pixels, not speed).
ASAN_ENV        = ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:strict_init_order=1:detect_stack_use_after_return=1 \
                  $(SANITIZER_REPORTS) GALLIUM_DRIVER=softpipe DRAW_USE_LLVM=0
# How the leak and undefined-behaviour checks report, in both runs.
SANITIZER_REPORTS = LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
                    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

$(ASAN_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS="$(ASAN_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(ASAN_FLAGS)" \
		-DCMAKE_SHARED_LINKER_FLAGS="$(ASAN_FLAGS)" \
		-DCMAKE_MODULE_LINKER_FLAGS="$(ASAN_FLAGS)" \
		-DQUILLSPAN_TEST_TIMEOUT=$(ASAN_TIMEOUT) -DQUILLSPAN_BUILD_BENCH=OFF

test-asan: setup $(ASAN_DIR)/CMakeCache.txt
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && $(ASAN_ENV) $(XVFB) ctest --output-on-failure -LE bench --timeout $(ASAN_TIMEOUT)

# libFuzzer harnesses (fuzz/), built with clang into a directory of their own
# with AddressSanitizer and UndefinedBehaviorSanitizer, each run for
# FUZZ_RUNS inputs from the seeds in fuzz/corpus/<harness>/. What they find
# lands in $(FUZZ_DIR)/artifacts/; inputs they learn, in $(FUZZ_DIR)/corpus/.
FUZZ_DIR       ?= build-fuzz
FUZZ_RUNS      ?= 100000
FUZZ_HARNESSES  = $(patsubst fuzz/fuzz_%.cpp,%,$(wildcard fuzz/fuzz_*.cpp))
FUZZ_FLAGS      = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
FUZZ_ENV        = ASAN_OPTIONS=detect_leaks=1 $(SANITIZER_REPORTS)

$(FUZZ_DIR)/CMakeCache.txt: | setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
		-DCMAKE_SHARED_LINKER_FLAGS="$(FUZZ_FLAGS)" \
		-DQUILLSPAN_BUILD_FUZZ=ON -DQUILLSPAN_BUILD_TESTS=OFF \
		-DQUILLSPAN_BUILD_DEMO=OFF -DQUILLSPAN_BUILD_BENCH=OFF

fuzz: setup $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for h in $(FUZZ_HARNESSES); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$h $(FUZZ_DIR)/artifacts; \
		dict=; [ -f fuzz/$$h.dict ] && dict=-dict=fuzz/$$h.dict; \
		echo "fuzz: $$h, $(FUZZ_RUNS) inputs"; \
		$(FUZZ_ENV) $(FUZZ_DIR)/fuzz/fuzz_$$h -runs=$(FUZZ_RUNS) $$dict -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_DIR)/artifacts/$$h- $(FUZZ_DIR)/corpus/$$h fuzz/corpus/$$h || exit 1; \
	done

# With a display the demo opens its window; without one it runs under Xvfb,
# walks through every view and pop-up and writes screenshots to $(GALLERY).
demo: build
	@if [ -n "$$DISPLAY" ]; then \
		$(BUILD_DIR)/demo/quillspan-demo; \
	else \
		mkdir -p $(GALLERY) && \
		$(XVFB) $(BUILD_DIR)/demo/quillspan-demo --gallery $(GALLERY) && \
		echo "gallery written to $(GALLERY)/"; \
	fi

bench: build
	cd $(BUILD_DIR) && $(XVFB) ctest -L bench -V

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) out

# Refreshes the translation catalogues (.ts) from the sources; translations stay.
.PHONY: lupdate
lupdate: configure
	cmake --build $(BUILD_DIR) --target lupdate

# The gallery at each interface scale, and at 1.0 in the other languages:
# $(GALLERY)/<scale>/ and $(GALLERY)/<language>-1.0/.
GALLERY_SCALES    ?= 0.8 1.0 1.5 2.0
GALLERY_LANGUAGES ?= zh_CN mn
.PHONY: gallery
gallery: build
	@set -e; \
	for scale in $(GALLERY_SCALES); do \
		mkdir -p $(GALLERY)/$$scale; \
		$(XVFB) $(BUILD_DIR)/demo/quillspan-demo --gallery $(GALLERY)/$$scale --scale $$scale; \
	done; \
	for language in $(GALLERY_LANGUAGES); do \
		mkdir -p $(GALLERY)/$$language-1.0; \
		$(XVFB) $(BUILD_DIR)/demo/quillspan-demo --gallery $(GALLERY)/$$language-1.0 --language $$language; \
	done; \
	echo "galleries written to $(GALLERY)/"
