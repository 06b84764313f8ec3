# Reads a line of text off the screen the way the game draws it: a font picture of
# 16 x 16 equal cells, one per character code, each character drawn at the pen and the
# pen moved on by the character's advance, added to the background. At each place the
# ink is matched against the glyph of every candidate character, over the width of its
# advance, by normalised correlation, which ignores how strongly the text is blended in
# (the screens' texts pulse); a place dark for as far as a blank advances is a blank.
# Input (see pnm.awk): the rows of the font's picture that hold the codes 32 to 127 (six
# rows of cells), then the ink picture of the screen.
# Variables: x, y (the text's top-left corner), count (how many characters), charset
# (the candidates), lit (the least ink of a glyph's strokes at the weakest blend),
# advances (the font's 256 advances, one per character code, parted by blanks).
# Prints the text read; a lit place that matches no candidate well reads as "?".

function correlation(gx, gy, sx, sy, w,    px, py, a, b, n, sum_a, sum_b, sum_aa, sum_bb, sum_ab, var_a, var_b) {
  n = 0
  for (py = 0; py < cell_h; ++py)
    for (px = 0; px < w; ++px) {
      a = pixel[base[1] + (gy + py) * width[1] + gx + px]
      b = screen_ink(sx + px, sy + py)
      ++n; sum_a += a; sum_b += b; sum_aa += a * a; sum_bb += b * b; sum_ab += a * b
    }
  var_a = sum_aa - sum_a * sum_a / n
  var_b = sum_bb - sum_b * sum_b / n
  if (var_a <= 0 || var_b <= 0) return 0
  return (sum_ab - sum_a * sum_b / n) / sqrt(var_a * var_b)
}

function screen_ink(px, py) {
  if (px < 0 || px >= width[2] || py < 0 || py >= height[2]) return 0
  return pixel[base[2] + py * width[2] + px]
}

function is_dark(sx, sy, w,    px, py) {
  for (py = 0; py < cell_h; ++py)
    for (px = 0; px < w; ++px)
      if (screen_ink(sx + px, sy + py) >= lit) return 0
  return 1
}

function load_advances(    parts, i) {
  split(advances, parts, " ")
  for (i = 0; i < 256; ++i) advance[i] = parts[i + 1] + 0
  for (i = 32; i < 127; ++i) code_of[sprintf("%c", i)] = i
}

function advance_of(character) { return advance[code_of[character]] }

# A glyph's ink lies within its advance, and within its cell.
function window_of(c) { return advance_of(c) < cell_w ? advance_of(c) : cell_w }

END {
  load_advances()
  least_match = 0.6
  cell_w = width[1] / 16
  cell_h = height[1] / 6
  narrowest = cell_w
  for (k = 1; k <= length(charset); ++k)
    if (window_of(substr(charset, k, 1)) < narrowest) narrowest = window_of(substr(charset, k, 1))
  text = ""
  pen = x
  for (i = 0; i < count; ++i) {
    if (is_dark(pen, y, advance_of(" "))) { text = text " "; pen += advance_of(" "); continue }
    best = least_match; read = "?"
    for (k = 1; k <= length(charset); ++k) {
      c = substr(charset, k, 1)
      code = code_of[c]
      score = correlation((code % 16) * cell_w, (int(code / 16) - 2) * cell_h, pen, y, window_of(c))
      if (score > best) { best = score; read = c }
    }
    text = text read
    pen += best > least_match ? advance_of(read) : narrowest
  }
  print text
}
