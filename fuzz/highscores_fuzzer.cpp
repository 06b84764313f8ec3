// "Highscore.dat" holding any bytes. Loading it never ends the game: a file of 35 bytes
// or more gives exactly the table its first 35 bytes hold, anything shorter the default
// table. A save after that writes a file of 35 bytes that loads back as the table the
// game holds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "fuzz/fuzz_folder.h"
#include "game/globals.h"
#include "game/highscores.h"
#include "runtime/dyn_array.h"
#include "tests/support/test_run.h"

namespace {

struct Slot {
  std::string name;
  Number score;
  bool operator==(const Slot&) const = default;
};

constexpr std::size_t table_bytes = 35;

std::int32_t int32_at(const std::uint8_t* b) {
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                                   std::uint32_t{b[3]} << 24);
}

// The table as the file's bytes give it, worked out apart from the game's reader.
std::vector<Slot> table_in(const std::uint8_t* data, std::size_t size) {
  std::vector<Slot> table;
  for (std::size_t k = 0; k < 5; ++k) {
    if (size < table_bytes) {
      table.push_back({std::string(3, static_cast<char>('A' + k)), Number(1000 - 200 * static_cast<int>(k))});
    } else {
      const std::uint8_t* record = data + 7 * k;
      std::string name;
      for (int i = 0; i < 3 && record[i] != 0; ++i) name += static_cast<char>(record[i]);
      table.push_back({name, Number(int32_at(record + 3))});
    }
  }
  return table;
}

std::vector<Slot> table_in_memory() {
  std::vector<Slot> table;
  for (int k = 0; k < 5; ++k) table.push_back({element(highscore_names, k).text, element(highscore_scores, k)});
  return table;
}

// As the game's set-up does it: fresh globals, a table of six, then the load.
void start_and_load() {
  init_game_globals();
  dimension_number_array(highscore_scores, 6, 0, 0, 0);
  dimension_string_array(highscore_names, 6, 0, 0, 0);
  if (test_run::exit_code_of(load_highscores) != -1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  pin_artifacts(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  put_file("Highscore.dat", data, size);
  const InFuzzFolder in_fuzz_folder;
  start_and_load();
  if (table_in_memory() != table_in(data, size)) std::abort();

  // The finished game's score comes from the input too, so the sort meets every order.
  score = size >= 4 ? Number(int32_at(data + size - 4)) : Number(0);
  entered_name = TextString("NEW");
  if (test_run::exit_code_of(save_highscores) != -1) std::abort();
  const std::vector<Slot> saved = table_in_memory();
  if (std::filesystem::file_size("Highscore.dat") != table_bytes) std::abort();

  start_and_load();
  if (table_in_memory() != saved) std::abort();
  return 0;
}
