# Two commands: `make play` builds the two programs and starts the game, `make test`
# builds everything and runs every test. Each installs the Debian packages it needs
# first, and no more: a player gets no test tools.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test

play:
	@bash scripts/install-deps.sh play
	cmake -S . -B $(BUILD) -G Ninja -DORBELQUIST_TESTS=OFF
	cmake --build $(BUILD) --target orbelquist orbelquist-handheld assets_next_to_programs
	$(BUILD)/orbelquist

test:
	@bash scripts/install-deps.sh test
	cmake -S . -B $(BUILD) -G Ninja -DORBELQUIST_TESTS=ON
	cmake --build $(BUILD)
	cd $(BUILD) && ctest --output-on-failure --timeout 600 -j $(JOBS)
