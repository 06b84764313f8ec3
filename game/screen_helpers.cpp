#include "game/screen_helpers.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "runtime/text.h"

// One alpha and one step for every text of every screen. A text's own step is taken
// only when the alpha stands at exactly 1; otherwise it goes on with the stored step.
void draw_pulsing_text(const TextString& text, Number x, Number y, Number step) {
  if (text_alpha == 1) text_alpha_step = step;
  text_alpha = text_alpha + text_alpha_step;
  if (text_alpha < Number(0.4) || text_alpha > 1) text_alpha_step = -text_alpha_step;
  set_blend_mode(text_alpha);
  draw_text(text, x, y);
}

void load_random_play_background() {
  const int n = random_up_to(3);
  load_background(concat_string_cstr(concat_cstr_integer("HintergrundAll", n), ".bmp"));
}
