# The two commands a newcomer needs: `make demo` and `make test`.
# Each one installs what is missing, configures, builds and runs.

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
XVFB        = xvfb-run -a -s "-screen 0 1920x1080x24"
GALLERY    ?= out/gallery

.PHONY: all setup configure build test demo bench clean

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
	rm -rf $(BUILD_DIR) out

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
