# Reads a line of text off the screen the way the game draws it: a font picture of
# 16 x 16 equal cells, one per character code, drawn cell after cell with a fixed advance
# and added to the background. Each cell of the line is matched against the glyph of
# every candidate character by normalised correlation, which ignores how strongly the
# text is blended in (the screens' texts pulse).
# Input (see pnm.awk): the rows of the font's picture that hold the codes 32 to 127 (six
# rows of cells), then the ink picture of the screen.
# Variables: x, y (the text's top-left corner), cells (how many), charset (the candidates),
# lit (the least ink of a glyph's strokes at the weakest blend).
# Prints the text read; a lit cell that matches no candidate well reads as "?".

function correlation(gx, gy, sx, sy,    px, py, a, b, n, sum_a, sum_b, sum_aa, sum_bb, sum_ab, var_a, var_b) {
  n = 0
  for (py = 0; py < cell_h; ++py)
    for (px = 0; px < cell_w; ++px) {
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

function cell_is_dark(sx, sy,    px, py) {
  for (py = 0; py < cell_h; ++py)
    for (px = 0; px < cell_w; ++px)
      if (screen_ink(sx + px, sy + py) >= lit) return 0
  return 1
}

BEGIN {
  for (code = 32; code < 127; ++code) code_of[sprintf("%c", code)] = code
  least_match = 0.6
}

END {
  cell_w = width[1] / 16
  cell_h = height[1] / 6
  text = ""
  for (i = 0; i < cells; ++i) {
    sx = x + i * cell_w
    if (cell_is_dark(sx, y)) { text = text " "; continue }
    best = least_match; read = "?"
    for (k = 1; k <= length(charset); ++k) {
      c = substr(charset, k, 1)
      code = code_of[c]
      score = correlation((code % 16) * cell_w, (int(code / 16) - 2) * cell_h, sx, y)
      if (score > best) { best = score; read = c }
    }
    text = text read
  }
  print text
}
