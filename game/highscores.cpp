#include "game/highscores.h"
#include <cstdint>
#include <string>
#include <utility>
#include "game/globals.h"
#include "runtime/dyn_array.h"
#include "runtime/files.h"
#include "runtime/number.h"
#include "runtime/text_string.h"

namespace {

// Five records of a 3-byte name and a 4-byte score.
constexpr int name_field_bytes = 3;
constexpr std::int64_t table_file_bytes = 35;

TextString highscore_file() { return string_from_cstr("Highscore.dat"); }

// AAA 1000, BBB 800, CCC 600, DDD 400, EEE 200.
void fill_default_table() {
  for (int k = 0; k < 5; ++k) {
    element(highscore_scores, k) = Number(1000 - 200 * k);
    const TextString letter = make_char_string(65 + k);
    element(highscore_names, k) = concat_string_string(concat_string_string(letter, letter), letter);
  }
}

// A name read from a field holding a zero byte is shorter than three; padding it keeps
// every later record in its place. Longer names never arise: only the first three count.
TextString name_field(const TextString& name) {
  std::string field = name.text;
  field.resize(name_field_bytes, '\0');
  return TextString(std::move(field));
}

}  // namespace

void load_highscores() {
  if (open_file_channel(1, highscore_file(), 1) == 1) {
    if (file_channel_size(1) >= table_file_bytes) {
      for (int k = 0; k < 5; ++k) {
        read_file_text(1, element(highscore_names, k), name_field_bytes);
        std::int32_t v = 0;
        read_file_int32(1, v);
        element(highscore_scores, k) = Number(v);
      }
      close_file_channel(1);
      return;
    }
    // A short file is a damaged one: reading it as no file lets the game start, and
    // the next save replaces it.
    close_file_channel(1);
  }
  fill_default_table();
}

void save_highscores() {
  element(highscore_scores, 5) = score;
  element(highscore_names, 5) = entered_name;

  // Both scores are read afresh at every comparison, and j runs over all six slots:
  // this decides where equal scores land.
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      if (element(highscore_scores, i) > element(highscore_scores, j)) {
        std::swap(element(highscore_scores, i), element(highscore_scores, j));
        std::swap(element(highscore_names, i), element(highscore_names, j));
      }
    }
  }

  // A file that cannot be created or committed leaves the old one as it was; the
  // table stays in memory and the game goes on.
  if (open_file_channel(1, highscore_file(), 0) == 0) return;
  for (int k = 0; k < 5; ++k) {
    write_file_text(1, name_field(element(highscore_names, k)));
    write_file_int32(1, to_int(element(highscore_scores, k)));  // saturates beyond 32 bits
  }
  close_file_channel(1);
}
