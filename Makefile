# Two commands: `make play` builds and starts the game, `make test` builds everything and
# runs every test. Both install the Debian packages they need first.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test deps configure

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

play: configure
	cmake --build $(BUILD) --target orbelquist orbelquist-handheld assets_next_to_programs
	$(BUILD)/orbelquist

test: configure
	cmake --build $(BUILD)
	cd $(BUILD) && ctest --output-on-failure --timeout 600 -j $(JOBS)
